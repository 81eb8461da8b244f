#pragma once

#include <concepts>
#include <cstdint>
#include <vector>

namespace pallidora {

// Base of everything a Handle can name: scene objects, components, and any other receiver of a callback.
class Tracked {
 public:
  struct Id {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0 names nothing
    bool operator==(const Id&) const = default;
  };

  Tracked();
  // A copy is a new thing: handles keep naming the original.
  Tracked(const Tracked&) : Tracked() {}
  Tracked& operator=(const Tracked&) { return *this; }
  virtual ~Tracked() { Untrack(); }

  Id TrackingId() const { return trackingId; }
  // Counts the tracked things that have gone, so that a pointer read from a handle holds while it stands still.
  static std::uint64_t Departures() { return departures; }
  static Tracked* Resolve(Id id) {
    return id.generation != 0 && slots[id.index].generation == id.generation ? slots[id.index].target : nullptr;
  }
  [[noreturn]] static void FailOnEmptyHandle();

 protected:
  // Empties every handle ahead of the destructor.
  void Untrack();

 private:
  struct Slot {
    Tracked* target;
    std::uint32_t generation;
  };
  static inline constinit std::vector<Slot> slots;
  static inline constinit std::vector<std::uint32_t> freeSlots;
  static inline constinit std::uint64_t departures = 0;

  Id trackingId;
};

// A reference that reads as empty once its target is gone. Whatever outlives a call holds one of these.
template <typename T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) : id(target ? target->TrackingId() : Tracked::Id{}) {}
  Handle(T& target) : id(target.TrackingId()) {}
  template <std::derived_from<T> Derived>
  Handle(const Handle<Derived>& other) : Handle(other.Get()) {}

  T* Get() const { return static_cast<T*>(Tracked::Resolve(id)); }
  explicit operator bool() const { return Tracked::Resolve(id) != nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    T* target = Get();
    if (!target) Tracked::FailOnEmptyHandle();
    return *target;
  }
  bool operator==(const Handle& other) const { return Tracked::Resolve(id) == Tracked::Resolve(other.id); }

 private:
  Tracked::Id id;
};

}  // namespace pallidora
