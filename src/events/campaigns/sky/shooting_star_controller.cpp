/*
 * Instantiates the rainbow decorations once if the component is created during Pride, and drops a
 * star every three seconds of play until one has been caught that day. Pay stores the time of the
 * catch, which ShootingStarUpdate compares with today before it lets its timer run.
 */
#include "events/campaigns/sky/shooting_star_controller.h"

#include "core/items/gacha_manager.h"
#include "core/items/item_bag_manager.h"
#include "core/player/player.h"
#include "core/startup/game_controller.h"
#include "engine/templates/template_binder.h"
#include "events/campaigns/sky/falling_object.h"

namespace pallidora {
namespace {

constexpr float kSecondsBetweenStars = 3;
constexpr int kSlowestStar = 5;
constexpr int kFastestStar = 19;

}  // namespace

// A star that holds a prize.
class ShootingStarObject final : public FallingObject {
  static constexpr int TableGroupID = 2;

  void Pay() override {
    // Noted first, so that it is saved with the prize.
    Player::Data().LastGetShootingStar = Now();
    ItemBagManager::Instance()->presenter->ShowCaughtItem(GachaManager::Draw(TableGroupID));
  }
};

PALLIDORA_COMPONENT(ShootingStarObject);
PALLIDORA_COMPONENT(ShootingStarController);

void ShootingStarController::Bind(TemplateBinder& bind) {
  bind("shootingStarPrefab", shootingStarPrefab);
  bind("EventRainbowPrefab", EventRainbowPrefab);
  bind("EventRainbowFlagPrefab", EventRainbowFlagPrefab);
}

void ShootingStarController::OnCreate() {
  // Settled once at creation. ShootingStarUpdate relies on it too, so no star falls unless the
  // decorations were put up.
  isEvent = GlobalDefine::IsDuringPrideCampaign();
  if (!isEvent) return;
  EventRainbowPrefab.Instantiate(Object());
  EventRainbowFlagPrefab.Instantiate(Object());
}

void ShootingStarController::Update() {
  if (GameController::Instance()->IsInGameplay()) ShootingStarUpdate();
}

void ShootingStarController::ShootingStarUpdate() {
  // Whole days are compared, so a catch late in the evening no longer counts once Today() has
  // moved on to the next day.
  const bool isCaughtToday = Today() <= StartOfDay(Player::Data().LastGetShootingStar);
  if (isCaughtToday || !isEvent || !GlobalDefine::IsDuringPrideStarCampaign()) return;
  timer += FrameTime();
  if (timer < kSecondsBetweenStars) return;
  timer = 0;
  GenerateShootingStar();
}

SceneObject& ShootingStarController::GenerateShootingStar() {
  return FallingObject::Drop(shootingStarPrefab, Object(), kSlowestStar, kFastestStar);
}

}  // namespace pallidora
