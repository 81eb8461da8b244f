/*
 * Instantiates a campaign's messenger, gives it leave to fly each frame and turns a catch into one
 * gacha material in the bag. Init must run first, since the other methods use the campaign row and
 * the messenger it sets. The day's allowance lives in the player's record, which is looked up anew
 * on each use because it can be absent.
 */
#include "events/campaigns/merge/merge_event_manager.h"

#include "core/items/item_bag_manager.h"
#include "core/player/player.h"
#include "core/startup/game_controller.h"
#include "engine/base/log.h"
#include "engine/templates/component_registry.h"
#include "events/campaigns/gift_messenger.h"

namespace pallidora {

PALLIDORA_COMPONENT(MergeEventManager);

void MergeEventManager::Init(int eventControlID) {
  campaign = &Tables()._MergeEventTable.at(Tables()._EventControlTable.at(eventControlID).EventID);
  Messenger = Template("MergeEventPrefab/" + campaign->GiftMessengerPrefab).Instantiate(Object()).Get<GiftMessenger>();
  Messenger->gift = Template("MergeEventPrefab/" + campaign->GiftPrefab);
  Messenger->Caught.Connect(this, &MergeEventManager::OnClickMessenger);
  if (!Record()) LogWarning("The merge campaign {} has no progress, so its messenger stays away", campaign->id);
}

MergeEventData* MergeEventManager::Record() const { return Player::Instance()->GetMergeEventData(campaign->id); }

void MergeEventManager::Update() {
  if (!GameController::Instance()->IsInGameplay()) return;
  // The progress is made on entering play just before this manager, and a clock that turns in between leaves none.
  MergeEventData* found = Record();
  if (!found) return;
  MergeEventData& record = *found;
  // A record still at kMinDateTime counts as a new day, even if its day number matches today's.
  // The allowance then returns to 9.
  if (record.LastGiftTime == kMinDateTime || !IsSameDayOfMonth(record.LastGiftTime, Now())) {
    record.LastGiftTime = Now();
    record.GiftPerDay = GiftMessenger::kGiftsPerDay;
  }
  Messenger->Advance(record.GiftPerDay > 0);
}

void MergeEventManager::OnClickMessenger() {
  if (!Record()) return;
  --Record()->GiftPerDay;
  ItemBagManager::Instance()->UpdateBag(campaign->GachaMaterialID, 1);
}

}  // namespace pallidora
