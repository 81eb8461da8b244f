#pragma once

#include "engine/scene/component.h"
#include "engine/templates/template.h"
#include "foundation/global_define.h"

namespace pallidora {

// Lets meteors fall during the meteor campaign, until the day's five are caught.
class ShootingMeteorController final : public Component {
 public:
  SceneObject& GenerateShootingMeteor();

  void Bind(TemplateBinder& bind) override;

  // The dates on which meteors fall. The shipped window lies in the past, so the tests bring one of their own.
  bool (*isWindowOpen)() = &GlobalDefine::IsDuringMeteorCampaign;

 private:
  void Update() override;

  Template shootingMeteorPrefab;
  float timer = 0;
};

}  // namespace pallidora
