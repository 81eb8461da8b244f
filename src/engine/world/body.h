#pragma once

#include "engine/scene/component.h"

namespace pallidora {

// A disc that pushes its object out of the way of other bodies for as long as it is enabled.
class Body final : public Component {
 public:
  // Once a frame: moves all overlapping bodies a little apart.
  static void PushApart(float seconds);

  void Bind(TemplateBinder& bind) override;

  // A fixed body pushes and is not pushed.
  bool IsFixed() const { return isFixed; }
  void SetFixed(bool value);

  float radius = 0.3f;

 private:
  void OnEnable() override;
  void OnDisable() override;

  bool isFixed = false;
};

}  // namespace pallidora
