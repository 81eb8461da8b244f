/*
 * Sends a burst of icons from one point to a counter. The Play methods choose a template, a
 * destination and a largest scale, and Fly creates the icons as children of the area. From then on
 * each icon moves by its own Update, so the area keeps no list of them.
 */
#include "ui/framework/gain_effect_area.h"

#include "engine/scene/scene.h"
#include "engine/templates/template_binder.h"

namespace pallidora {
namespace {

constexpr float kWidestSwerve = 250;
constexpr float kShortestFlight = 1.5f;
constexpr float kLongestFlight = 2.5f;
constexpr float kSmallestScale = 0.8f;
constexpr float kLargestEnergyScale = 1.2f;
constexpr float kLargestScale = 1.4f;

}  // namespace

PALLIDORA_COMPONENT(GainEffectIcon);
PALLIDORA_COMPONENT(GainEffectArea);

void GainEffectIcon::PlayEffect(Vec2 begin, Vec2 Target, float duration) {
  BeginPosition = begin;
  // The curve's middle point lies up to 250 from the start on each axis, so icons sent together
  // fan out before they converge. From (100, 100) it falls between (-150, -150) and (350, 350).
  ThirdPosition =
      begin + Vec2{Random::Range(-kWidestSwerve, kWidestSwerve), Random::Range(-kWidestSwerve, kWidestSwerve)};
  TargetPosition = Target;
  DurationTime = duration;
  start = true;
  Object().SetPosition(begin);
}

void GainEffectIcon::Update() {
  if (!start) return;
  // Sums the time flown, not one frame's: 0.5 s into a flight of 2 s gives the curve parameter
  // 0.25.
  deltatime += FrameTime();
  Object().SetPosition(QuadraticBezier(BeginPosition, ThirdPosition, TargetPosition, deltatime / DurationTime));
  if (deltatime > DurationTime) Object().Destroy();
}

void GainEffectArea::Bind(TemplateBinder& bind) {
  bind("EnergyEffectPrefab", EnergyEffectPrefab);
  bind("CoinEffectPrefab", CoinEffectPrefab);
  bind("RedEnvelopePrefab", RedEnvelopePrefab);
  bind("MeteorPrefab", MeteorPrefab);
  bind("EnergyLocation", EnergyLocation);
  bind("CoinLocation", CoinLocation);
}

void GainEffectArea::PlayGainEnergyEffect(Vec2 pos, int count) {
  Fly(EnergyEffectPrefab, pos, *EnergyLocation, count, kLargestEnergyScale);
}

void GainEffectArea::PlayGainCoinEffect(Vec2 pos, int count) {
  Fly(CoinEffectPrefab, pos, *CoinLocation, count, kLargestScale);
}

void GainEffectArea::PlayGainRedEnvelopeEffect(Vec2 pos, int count) {
  Fly(RedEnvelopePrefab, pos, *CoinLocation, count, kLargestScale);
}

void GainEffectArea::PlayGetMeteorEffect(Vec2 pos, int count) {
  Fly(MeteorPrefab, pos, *CoinLocation, count, kLargestScale);
}

void GainEffectArea::Fly(const Template& icon, Vec2 from, const SceneObject& to, int count, float largestScale) {
  for (int i = 0; i < count; ++i) {
    SceneObject& object = icon.Instantiate(Object());
    // The destination is read once, so an icon doesn't follow a counter that moves later. The
    // shortest flight of 1.5 also keeps the divisor in the icon's Update above zero.
    object.Get<GainEffectIcon>().PlayEffect(from, to.Position(), Random::Range(kShortestFlight, kLongestFlight));
    object.SetScale(Random::Range(kSmallestScale, largestScale));
  }
  Object().SetAsLastSibling();
}

}  // namespace pallidora
