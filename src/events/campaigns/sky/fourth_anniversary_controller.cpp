/*
 * Alternates between a countdown and a pair of hurricanes, keeping the count and both timers in
 * the player's season record. Update either waits for the present hurricane, creates the next one
 * owed or runs the timers down. The hurricane calls back on arrival to get another random tile,
 * and after blowing out to be counted and removed.
 */
#include "events/campaigns/sky/fourth_anniversary_controller.h"

#include "core/items/gacha_manager.h"
#include "core/items/item_bag_manager.h"
#include "core/player/player.h"
#include "core/startup/game_controller.h"
#include "engine/templates/template_binder.h"
#include "events/campaigns/sky/hurrican_object.h"

namespace pallidora {
namespace {

constexpr int kHurricanesInARow = 2;
constexpr float kBoxChance = 0.4f;
constexpr int kBoxPrizeTable = 10;
constexpr float kSecondsBetweenPairs = ToSeconds(GlobalDefine::NormalHurricanCooldown);
constexpr float kSecondsBetweenBoxes = ToSeconds(GlobalDefine::GiftHurricanCooldown);

SeasonEventData& Record() { return Player::Data().seasonEventData; }

}  // namespace

PALLIDORA_COMPONENT(FourthAnniversaryController);

void FourthAnniversaryController::Bind(TemplateBinder& bind) { bind("HurricanPrefab", HurricanPrefab); }

void FourthAnniversaryController::Update() {
  if (currnetHurricanObject || !GameController::Instance()->IsInGameplay()) return;
  SeasonEventData& record = Record();
  if (record.HurricanCount > 0) {
    // A count of 2 gives one hurricane now and, once it is caught, another on a later frame before
    // the countdown restarts.
    CreateHurrican();
  } else if (record.NormalHurricanTimer >= 0) {
    record.NormalHurricanTimer -= FrameTime();
    // The box timer runs only between pairs, along with the other, and may fall below zero while
    // it waits for a lucky roll.
    record.GiftHurricanTimer -= FrameTime();
    if (record.NormalHurricanTimer <= 0) record.HurricanCount = kHurricanesInARow;
  }
}

void FourthAnniversaryController::CreateHurrican() {
  // The flag stays set until the catch, which pays the box and restarts its timer.
  if (Record().GiftHurricanTimer <= 0 && Random::Chance(kBoxChance)) isAdditionalBox = true;
  currnetHurricanObject = HurricanPrefab.Instantiate(Object(), RandomTile().Object().Position()).Get<HurricanObject>();
  currnetHurricanObject->clickCallback = {this, &FourthAnniversaryController::OnClickHurrican};
  currnetHurricanObject->moveCallback = {this, &FourthAnniversaryController::MoveTileCallback};
  // Gives the first target, without which the hurricane would stand still.
  MoveTileCallback();
}

TileGround& FourthAnniversaryController::RandomTile() { return *Random::Pick(Player::Instance()->GetAllTileGround()); }

void FourthAnniversaryController::MoveTileCallback() { currnetHurricanObject->MoveToTile(RandomTile()); }

void FourthAnniversaryController::OnClickHurrican() {
  SeasonEventData& record = Record();
  record.AddCollectCount(CollectEvent::FourthAnniversary, 1);
  if (--record.HurricanCount <= 0) record.NormalHurricanTimer = kSecondsBetweenPairs;
  // Clearing the handle lets Update create the next hurricane.
  std::exchange(currnetHurricanObject, nullptr)->Object().Destroy();

  // The box comes last, so that all of the above is saved with its prize.
  if (!std::exchange(isAdditionalBox, false)) return;
  record.GiftHurricanTimer = kSecondsBetweenBoxes;
  ItemBagManager::Instance()->presenter->ShowBoxPrize(GachaManager::Draw(kBoxPrizeTable));
}

}  // namespace pallidora
