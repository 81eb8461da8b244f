#pragma once

#include <deque>
#include <string>

#include "engine/scene/component.h"

namespace pallidora {

class Label;

// The achievement banner. It slides in and out with one message at a time.
class UIHintLabel final : public Component {
 public:
  void addEvent(std::string message) { eventQueue.push_back(std::move(message)); }

  // For its animator's states.
  void OnShown() { Run(LeaveAfterAWhile()); }
  void OnHidden() { nextEvent = true; }

  void Bind(TemplateBinder& bind) override;

 private:
  void Update() override;
  Sequence LeaveAfterAWhile();

  Handle<Label> content;
  std::deque<std::string> eventQueue;
  bool nextEvent = true;
};

}  // namespace pallidora
