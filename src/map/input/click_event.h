#pragma once

#include "engine/scene/component.h"
#include "map/input/tap_tracker.h"

namespace pallidora {

// Makes the collider of its object a button on the map. A template binds on-press, on-click and on-cancel.
class ClickEvent final : public Component {
 public:
  void Bind(TemplateBinder& bind) override;

  Signal<> BeginCallBackFunction;
  Signal<> EndCallBackFunction;
  // The press has ended without being a tap.
  Signal<> CancelCallBackFunction;

 private:
  void OnCreate() override;
  void OnPress();
  void OnRelease();

  TapTracker tap;
};

}  // namespace pallidora
