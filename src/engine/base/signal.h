#pragma once

#include <functional>
#include <type_traits>
#include <vector>

#include "engine/base/handle.h"

namespace pallidora {

// A stored call that ends with its receiver: once the receiver is gone, calling it does nothing.
//   Action close{this, &UIWeather::OnClickClose};
//   Action retry{this, [this, item] { Use(item); }};
template <typename... Args>
class Callback {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}
  template <std::derived_from<Tracked> Receiver, typename Function>
  Callback(Receiver* receiver, Function function) : receiver(receiver), hasReceiver(true) {
    if constexpr (std::is_member_function_pointer_v<Function>) {
      call = [receiver, function](Args... args) { (receiver->*function)(args...); };
    } else {
      call = std::move(function);
    }
  }

  // For a function that captures nothing that can die.
  static Callback Unowned(std::function<void(Args...)> function) {
    Callback callback;
    callback.call = std::move(function);
    return callback;
  }

  explicit operator bool() const { return call && (!hasReceiver || receiver); }

  void operator()(Args... args) const {
    if (!*this) return;
    const auto running = call;  // The call may replace or destroy this callback.
    running(args...);
  }

 private:
  std::function<void(Args...)> call;
  Handle<Tracked> receiver;
  bool hasReceiver = false;
};

using Action = Callback<>;

// States a fact to whoever has connected, in the order they did. A connection ends with its receiver.
template <typename... Args>
class Signal {
 public:
  void Connect(Callback<Args...> callback) {
    std::erase_if(listeners, [](const auto& listener) { return !listener; });
    listeners.push_back(std::move(callback));
  }
  template <std::derived_from<Tracked> Receiver, typename Function>
  void Connect(Receiver* receiver, Function function) {
    Connect({receiver, std::move(function)});
  }
  void DisconnectAll() { listeners.clear(); }
  bool HasListeners() const { return !listeners.empty(); }

  void Emit(Args... args) const {
    const auto current = listeners;  // A listener may connect or disconnect.
    for (const auto& listener : current) listener(args...);
  }

 private:
  std::vector<Callback<Args...>> listeners;
};

}  // namespace pallidora
