#pragma once

#include "engine/scene/component.h"

namespace pallidora {

// A thing that stands on the map and takes a tap there: plants are strewn and litter is dropped clear of it, so that
// nothing grows through it or hides it.
class KeepClear final : public Component {
 public:
  // Whether a drawing with these bounds, in world units, would cover any such thing.
  static bool IsTaken(const Rect& bounds);

  Rect Bounds() const { return Object().WorldTransform().Apply(area); }

  void Bind(TemplateBinder& bind) override;

 private:
  void OnEnable() override;
  void OnDisable() override;

  // In the object's own space: all that it is ever drawn with, at every level and in every pose.
  Rect area{-0.5f, -0.5f, 1, 1};
};

}  // namespace pallidora
