/*
 * Drops a meteor every fifteen seconds of play while the campaign's window is open and the day's
 * count is above zero. The season record links the two classes: Pay lowers the count and stamps
 * the time, and Update reads both on a later frame.
 */
#include "events/campaigns/sky/shooting_meteor_controller.h"

#include "core/player/player.h"
#include "core/startup/game_controller.h"
#include "engine/templates/template_binder.h"
#include "engine/widgets/canvas.h"
#include "events/campaigns/sky/falling_object.h"
#include "ui/framework/ui_manager.h"

namespace pallidora {
namespace {

constexpr int kMeteorsPerDay = 5;
constexpr float kSecondsBetweenMeteors = 15;
constexpr int kSlowestMeteor = 3;
constexpr int kFastestMeteor = 9;

}  // namespace

// A meteor that is worth one point of its campaign.
class ShootingMeteorObject final : public FallingObject {
  void Pay() override {
    SeasonEventData& record = Player::Data().seasonEventData;
    // Stamped along with the count: without today's date here, the next Update would refill the
    // count and undo the decrement below.
    record.LastMeteorCollectTime = Now();
    --record.MeteorCollectTimes;
    record.AddCollectCount(CollectEvent::MeteorEvent, 1);
    UI().PlayGetMeteorEffect(Canvas::FromWorld(Object().Position()), 1);
  }
};

PALLIDORA_COMPONENT(ShootingMeteorObject);
PALLIDORA_COMPONENT(ShootingMeteorController);

void ShootingMeteorController::Bind(TemplateBinder& bind) { bind("shootingMeteorPrefab", shootingMeteorPrefab); }

void ShootingMeteorController::Update() {
  SeasonEventData& record = Player::Data().seasonEventData;
  // The refill repeats on each update until the first catch of the day, so the count stays at 5
  // and then falls to 4.
  if (!IsSameDayOfMonth(record.LastMeteorCollectTime, Now())) record.MeteorCollectTimes = kMeteorsPerDay;
  if (!GameController::Instance()->IsInGameplay()) return;
  if (record.MeteorCollectTimes <= 0 || !isWindowOpen()) return;
  timer += FrameTime();
  if (timer < kSecondsBetweenMeteors) return;
  timer = 0;
  GenerateShootingMeteor();
}

SceneObject& ShootingMeteorController::GenerateShootingMeteor() {
  return FallingObject::Drop(shootingMeteorPrefab, Object(), kSlowestMeteor, kFastestMeteor);
}

}  // namespace pallidora
