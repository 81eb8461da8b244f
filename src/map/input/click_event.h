#pragma once

#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace pallidora {

// Tells a tap on its object's collider from a drag that began there.
class ClickEvent final : public Component {
 public:
  void Bind(TemplateBinder& bind) override;

  // In a template: on-press, on-click and on-cancel.
  Signal<> BeginCallBackFunction, EndCallBackFunction, CancelCallBackFunction;

 private:
  void OnCreate() override;
  void OnPress();
  void OnHold();
  void OnRelease();

  Vec2 beginTouch{0, 0};
  float moveCancelBound = 50;  // pixels
  bool touchCanceled = false;
};

}  // namespace pallidora
