/*
 * Runs a map firework by callbacks from its template: one may set the ground alight, one may raise
 * the Nian's shadow and one removes the firework. The type selects the chance of fire, and rockets
 * also pick one of several displays when enabled. The shadow itself is left to
 * ChineseNewYearManager.
 */
#include "core/player/player.h"
#include "engine/animation/animator.h"
#include "engine/templates/template_binder.h"
#include "events/campaigns/new_year/chinese_new_year_manager.h"

namespace pallidora {

// A firework on the map. Its animation says when it goes off, and when it is spent.
class ChNewYearFireworks final : public Component {
 public:
  void Bind(TemplateBinder& bind) override {
    bind.Required("FireworkType", FireworkType);
    bind.Required("ProbabilityOfNianShadow", ProbabilityOfNianShadow);
    bind.Action("OnExplode", &ChNewYearFireworks::OnExplode);
    bind.Action("OnCheckNianShadow", &ChNewYearFireworks::OnCheckNianShadow);
    bind.Action("DestroySelf", &ChNewYearFireworks::DestroySelf);
  }

 private:
  static constexpr int kRocketType = 3;
  static constexpr int kRocketDisplays = 5;
  // Indexed by FireworkType, so a new type needs an entry: at() throws for an index past 3. Type 0
  // has no chance of fire.
  static constexpr std::array kFireChanceByType{0.f, 0.05f, 0.1f, 0.15f};
  static constexpr float kSpreadChance = 0.3f;

  void OnEnable() override {
    if (FireworkType != kRocketType) return;
    Get<Animator>().SetTrigger(fmt::format("Fireworks_{}", Random::Between(1, kRocketDisplays)));
  }

  void OnExplode() {
    if (Random::Chance(kFireChanceByType.at(FireworkType))) LightAFire();
  }

  // The firework's own tile burns for certain, then each neighbour is rolled separately. For type
  // 2, a given neighbour is lit with a chance of 0.1 * 0.3 = 0.03.
  void LightAFire() {
    TileGround* tile = Player::Instance()->TileAt(Object().Position());
    // Off the map there is no tile to burn.
    if (!tile) return;
    tile->AddEffect(TileGroundEffectType::Fire);
    for (TileGround* neighbour : tile->GetNearGrounds()) {
      if (Random::Chance(kSpreadChance)) neighbour->AddEffect(TileGroundEffectType::Fire);
    }
  }

  void OnCheckNianShadow() {
    if (!GlobalDefine::IsDuringNewYearCampaigh()) return;
    const Vec3 place = Object().Position();
    ChineseNewYearManager::Instance()->CheckCreateNianShadow(place.x, place.y, ProbabilityOfNianShadow);
  }

  void DestroySelf() { Object().Destroy(); }

  int FireworkType = 0;
  float ProbabilityOfNianShadow = 0;  // a percentage
};

PALLIDORA_COMPONENT(ChNewYearFireworks);

}  // namespace pallidora
