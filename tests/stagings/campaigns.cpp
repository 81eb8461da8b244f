/*
 * Lists the campaign screens as named stagings, each a function that brings a game to the state to
 * be shown. StartStaged starts the game and runs the given lambda to fill the player's data; the
 * panel is opened afterwards, so that it finds that data. Panels that belong to a particular
 * campaign or item are opened through their controller with its id, the others by tag through
 * Plain.
 */
#include "core/player/player.h"
#include "events/campaigns/collect/ui_collect_reward.h"
#include "events/campaigns/merge/ui_merge_event_panel.h"
#include "events/campaigns/ui_globe.h"
#include "foundation/enum_names.h"
#include "foundation/item_ids.h"
#include "support/staging.h"
#include "ui/framework/ui_manager.h"

namespace pallidora {
namespace {

// At least one campaign must be running, since front is called without a check.
int CurrentCampaign() { return Tables().CurrentEvent().front()->id; }

void OpenMerge(GameHarness& game) {
  StartStaged(game, [] { Player::Data().ItemBag[Item::XmasGift] = 7; });
  UI().GetUIController<UIMergeEventPanel>(UITAG::MergeEvent).OpenUI(CurrentCampaign());
}

void OpenCollect(GameHarness& game) {
  // The date decides which campaign is current, so the clock is set before the start and before
  // CurrentCampaign is asked.
  game.clock.Set(MakeDateTime(2027, 2, 10, 12));
  StartStaged(game, [] {
    CollectEventData& record = *Player::Instance()->GetCollectEventData(CurrentCampaign());
    record.CollectCount = 8;
    record.CollectRewardFlag = {{1, true}, {2, true}};
    record.VipCollectRewardFlag = {{1, true}};
  });
  UI().GetUIController<UICollectReward>(UITAG::CollectReward).OpenUI(CurrentCampaign());
}

Staging Plain(UITAG tag) {
  return {std::string(EnumName(tag)), [tag](GameHarness& game) {
            StartStaged(game);
            UI().Open(tag);
          }};
}

// The lambda keeps the pointer to the button's name, not the text, so pass a string literal or
// something else that lives as long as the staging.
Staging AfterTap(std::string name, void (*open)(GameHarness&), const char* button) {
  return {std::move(name), [=](GameHarness& game) {
            open(game);
            game.Tap(button);
          }};
}

const Stagings kStagings{
    {"MergeEvent", OpenMerge},
    AfterTap("MergeEvent-odds", OpenMerge, "odds"),
    AfterTap("MergeEvent-tutorial", OpenMerge, "help"),
    {"CollectReward", OpenCollect},
    {"Globe",
     [](GameHarness& game) {
       StartStaged(game, [] { Player::Data().ItemBag[Item::Wood] = 12; });
       UI().GetUIController<UIGlobe>(UITAG::Globe).OpenUI(Item::CleanOceanGlobe);
     }},
    Plain(UITAG::EventAD),
    Plain(UITAG::EarthHourInfo),
    Plain(UITAG::EarthDay),
    Plain(UITAG::SummerEventInfo),
    Plain(UITAG::AnniversaryInfomation),
    Plain(UITAG::UINewYearInfo),
    Plain(UITAG::MothersDayHint),
    Plain(UITAG::PrideLayout),
};

}  // namespace
}  // namespace pallidora
