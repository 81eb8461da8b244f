#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace pallidora {

// Holds the services' results until the next frame, so that no callback runs inside the call that asked for it.
class ResultQueue {
 public:
  void Post(std::function<void()> result) {
    if (result) pending.push_back(std::move(result));
  }

  // Whatever these results post in their turn waits for the next delivery.
  void Deliver() {
    for (const auto& result : std::exchange(pending, {})) result();
  }

  bool IsEmpty() const { return pending.empty(); }
  void Clear() { pending.clear(); }

 private:
  std::vector<std::function<void()>> pending;
};

}  // namespace pallidora
