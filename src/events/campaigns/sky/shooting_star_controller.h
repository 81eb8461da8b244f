#pragma once

#include "engine/scene/component.h"
#include "engine/templates/template.h"

namespace pallidora {

// Dresses the island for Pride, and lets stars fall until the day's one is caught. The scene does not hold one.
class ShootingStarController final : public Component {
 public:
  SceneObject& GenerateShootingStar();

  void Bind(TemplateBinder& bind) override;

 private:
  void OnCreate() override;
  void Update() override;
  void ShootingStarUpdate();

  Template shootingStarPrefab, EventRainbowPrefab, EventRainbowFlagPrefab;
  bool isEvent = false;
  float timer = 0;
};

}  // namespace pallidora
