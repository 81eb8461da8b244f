/*
 * Hands out the day's gifts during the campaign: Update renews the count and moves Santa, and
 * catching him puts a gift in the bag. Startling creatures at the cost of a spirit is a separate
 * path.
 */
#include "events/campaigns/christmas/xmas_event_manager.h"

#include "core/items/item_bag_manager.h"
#include "core/player/player.h"
#include "core/startup/game_controller.h"
#include "engine/templates/template_binder.h"
#include "events/campaigns/gift_messenger.h"

namespace pallidora {
namespace {

// The chance of each wrapping, once those before it are passed over.
constexpr float kWrappingChance = 0.6f;

}  // namespace

PALLIDORA_COMPONENT(XmasEventManager);

void XmasEventManager::Bind(TemplateBinder& bind) {
  bind("Santa", Santa);
  bind("GiftPrefab1", GiftPrefab1);
  bind("GiftPrefab2", GiftPrefab2);
  bind("GiftPrefab3", GiftPrefab3);
}

void XmasEventManager::OnCreate() { Santa->Caught.Connect(this, &XmasEventManager::OnClickSanta); }

void XmasEventManager::Update() {
  if (!GameController::Instance()->IsInGameplay() || !GlobalDefine::IsDuringXmasCampaign()) return;
  SeasonEventData& record = Player::Data().seasonEventData;
  if (!IsSameDayOfMonth(record.LastGiftTime, Now())) {
    record.LastGiftTime = Now();
    record.GiftPerDay = GiftMessenger::kGiftsPerDay;
  }
  // Called even with no gifts left, because a flight under way still has to finish; the flag only
  // holds back a new one.
  Santa->Advance(record.GiftPerDay > 0);
}

void XmasEventManager::OnClickSanta() {
  --Player::Data().seasonEventData.GiftPerDay;
  ItemBagManager::Instance()->UpdateBag(Item::XmasGift, 1);
  // Rolled in turn: 0.6 for the first, 0.4 * 0.6 = 0.24 for the second and the remaining 0.16 for
  // the third.
  Santa->gift = Random::Chance(kWrappingChance)   ? GiftPrefab1
                : Random::Chance(kWrappingChance) ? GiftPrefab2
                                                  : GiftPrefab3;
}

void XmasEventManager::ScareMonster(const TileList& tiles) {
  for (const TileGround* tile : tiles) {
    for (const MonsterRef& creature : tile->GetMonsterData()) Player::Instance()->CreatureStartled.Emit(creature);
  }
  ItemBagManager::Instance()->UpdateBag(Item::Ghost, -1);
}

}  // namespace pallidora
