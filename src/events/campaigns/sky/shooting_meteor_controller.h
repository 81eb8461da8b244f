#pragma once

#include "engine/scene/component.h"
#include "engine/templates/template.h"

namespace pallidora {

// Lets meteors fall during the meteor campaign, until the day's five are caught.
class ShootingMeteorController final : public Component {
 public:
  SceneObject& GenerateShootingMeteor();

  void Bind(TemplateBinder& bind) override;

 private:
  void Update() override;

  Template shootingMeteorPrefab;
  float timer = 0;
};

}  // namespace pallidora
