#pragma once

#include <stdexcept>
#include <utility>

namespace pallidora {

// Base of a service that one run of the game has exactly one of. `T::Current()` finds it for as long as it lives,
// so a process can start the game any number of times.
template <typename T>
class PerRun {
 public:
  PerRun(const PerRun&) = delete;
  PerRun& operator=(const PerRun&) = delete;

  static bool Exists() { return current != nullptr; }
  static T& Current() {
    if (!current) throw std::logic_error(__PRETTY_FUNCTION__);
    return static_cast<T&>(*current);
  }

 protected:
  PerRun() : previous(std::exchange(current, this)) {}
  ~PerRun() {
    PerRun** link = &current;
    while (*link != this) link = &(*link)->previous;
    *link = previous;
  }

 private:
  static inline PerRun* current = nullptr;
  PerRun* previous;
};

}  // namespace pallidora
