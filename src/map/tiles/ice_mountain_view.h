#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace pallidora {

// The mountain on the iceberg, which grows in four stages with the water of the iceberg's tiles.
class IceMountainView final : public Component {
 public:
  // From 1 to 4.
  static int GetIceMountainLevel();

  Signal<> LevelChanged;

 private:
  static constexpr float kSecondsBetweenLooks = 3;

  void Update() override;

  int lastLevel = 0;
  float _timer = kSecondsBetweenLooks;
};

}  // namespace pallidora
