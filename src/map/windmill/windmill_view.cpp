/*
 * Shows the windmill that belongs to the player's level. Start picks the set of blades once, and
 * Update then passes in the current level each frame. Sprites and extras are touched only when
 * that level differs from the one last shown.
 */
#include "core/player/player.h"
#include "engine/templates/template_binder.h"
#include "engine/world/sprite_renderer.h"

namespace pallidora {
namespace {

// The windmill's picture, which gains something every fourth level.
class WindmillView final : public Component {
 public:
  void Bind(TemplateBinder& bind) override {
    bind("Windmill", Windmill);
    bind("Blade", Blade);
    bind("WindmillCenter", WindmillCenter);
    for (const char* name : {"Flag", "Balcony", "StreetLight", "Plants", "DogHouse"}) bind(name, extras.emplace_back());
    bind.Required("buildings", WindmillSprite);
    bind.Required("blades", NormalBlade);
    bind.Required("xmas-blades", XmasBlade);
  }

 private:
  static constexpr int kChristmasCampaign = 4;
  static constexpr int kLevelsPerStage = 4;
  // Stages 1 and 2 share a building, because stage 2 brings the better blades instead.
  static constexpr int kBuildingOfStage[] = {0, 1, 1, 2, 3};
  static constexpr int kStageOfBetterBlades = 2;
  static constexpr int kStageOfFirstExtra = 5;

  void Start() override {
    const bool isChristmas = Player::Instance()->CheckEventByID(kChristmasCampaign);
    BladeSprite = isChristmas ? XmasBlade : NormalBlade;
    WindmillCenter->SetActive(isChristmas);
  }

  void Update() override { SetWindmillLevel(Player::Data().WindmillLevel); }

  void SetWindmillLevel(int level) {
    // The exchange stores the new level and returns the old one. The initial -1 makes the first
    // real level count as a change.
    if (std::exchange(displayLevel, level) == level) return;
    // Levels 1 to 4 are stage 0 and level 5 starts stage 1; level 0 is held at stage 0 too.
    const int stage = std::max(level - 1, 0) / kLevelsPerStage;
    // Stages past the table keep its last building: level 21 is stage 5, which reads entry 4.
    Windmill->SetSprite(WindmillSprite.at(kBuildingOfStage[std::min<int>(stage, std::size(kBuildingOfStage) - 1)]));
    Blade->SetSprite(BladeSprite.at(stage >= kStageOfBetterBlades ? 1 : 0));
    // The first extra appears at stage 5, level 21, and each further one four levels later: 25,
    // 29, 33, 37.
    for (int i = 0; i < std::ssize(extras); ++i) extras[i]->SetActive(stage >= kStageOfFirstExtra + i);
  }

  Handle<SpriteRenderer> Windmill, Blade;
  Handle<SceneObject> WindmillCenter;
  std::vector<Handle<SceneObject>> extras;  // in the order they are earned
  std::vector<SpriteRef> WindmillSprite, BladeSprite, NormalBlade, XmasBlade;
  int displayLevel = -1;
};

}  // namespace

PALLIDORA_COMPONENT(WindmillView);

}  // namespace pallidora
