#pragma once

#include "engine/scene/component.h"

namespace pallidora {

// A rectangle on the map that a finger can press, for as long as it is enabled. Of several under the finger the one
// of least depth is pressed; a finger that comes down on the interface presses none.
class Collider final : public Component {
 public:
  static Collider* FrontmostAt(Vec2 worldPoint);

  Rect Bounds() const { return Object().WorldTransform().Apply(area); }

  void Bind(TemplateBinder& bind) override;

  // In the object's own space.
  Rect area{-0.5f, -0.5f, 1, 1};

  Signal<> Pressed;
  // In every later frame of the press.
  Signal<> Held;
  // When the finger that pressed goes up, wherever it is.
  Signal<> Released;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace pallidora
