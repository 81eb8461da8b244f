#pragma once

#include "engine/scene/component.h"
#include "engine/templates/template.h"

namespace pallidora {

// One icon on its curved way across the canvas. It destroys itself on arrival.
class GainEffectIcon final : public Component {
 public:
  void PlayEffect(Vec2 begin, Vec2 Target, float duration);

 private:
  void Update() override;

  Vec2 BeginPosition{0, 0}, ThirdPosition{0, 0}, TargetPosition{0, 0};
  float DurationTime = 1;
  float deltatime = 0;
  bool start = false;
};

// Flies rewards from the canvas point where they were earned to the HUD's counters.
class GainEffectArea final : public Component {
 public:
  void PlayGainEnergyEffect(Vec2 pos, int count);
  void PlayGainCoinEffect(Vec2 pos, int count);
  void PlayGainRedEnvelopeEffect(Vec2 pos, int count);
  void PlayGetMeteorEffect(Vec2 pos, int count);

  void Bind(TemplateBinder& bind) override;

  Handle<SceneObject> EnergyLocation, CoinLocation;

 private:
  void Fly(const Template& icon, Vec2 from, const SceneObject& to, int count, float largestScale);

  Template EnergyEffectPrefab, CoinEffectPrefab, RedEnvelopePrefab, MeteorPrefab;
};

}  // namespace pallidora
