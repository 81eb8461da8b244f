#pragma once

#include "engine/widgets/button.h"

namespace pallidora {

// A switch: a knob that slides along a track. A tap flips it before Clicked is emitted.
class Toggle final : public Button {
 public:
  bool IsOn() const { return isOn; }
  // Emits nothing.
  void SetOn(bool value) { isOn = value; }

  void Click() override;
  void Draw(DrawList& list) const override;
  void Bind(TemplateBinder& bind) override;

 private:
  void Update() override;

  bool isOn = false;
  float knobPlace = 0;  // 0 is off, 1 is on
  Vec2 trackSize{84, 44};
  Color onColor, offColor, knobColor;
};

}  // namespace pallidora
