#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace pallidora {

// What a sequence can `co_await`, besides another sequence.
struct Seconds {
  explicit Seconds(float duration) : duration(duration) {}
  float duration;
};
struct NextFrame {};
// After the frame is drawn, before it is shown.
struct EndOfFrame {};

// A timed sequence: a coroutine that a component runs (Component::Run) and that ends when the component is disabled
// or destroyed. It takes its arguments by value, and is never a lambda with captures.
class [[nodiscard]] Sequence {
 public:
  enum class Moment { Update, EndOfFrame };

  struct promise_type {
    Sequence get_return_object() { return Sequence(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    std::suspend_always await_transform(Seconds wait);
    std::suspend_always await_transform(NextFrame);
    std::suspend_always await_transform(EndOfFrame);
    std::suspend_always await_transform(Sequence sequence);

    Moment wakesAt = Moment::Update;
    float secondsLeft = 0;
    std::unique_ptr<Sequence> inner;
    std::exception_ptr failure;
  };

  Sequence(Sequence&& other) noexcept : coroutine(std::exchange(other.coroutine, nullptr)) {}
  Sequence& operator=(Sequence&&) = delete;
  ~Sequence();

  bool IsDone() const { return coroutine.done(); }
  // Runs up to the next wait.
  void Resume();
  // Lets time pass, and resumes if the wait is over at this moment of the frame.
  void Advance(Moment moment, float seconds);

 private:
  explicit Sequence(std::coroutine_handle<promise_type> coroutine) : coroutine(coroutine) {}

  std::coroutine_handle<promise_type> coroutine;
};

}  // namespace pallidora
