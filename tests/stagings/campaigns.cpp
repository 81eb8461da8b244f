#include "core/player/player.h"
#include "events/campaigns/collect/ui_collect_reward.h"
#include "foundation/enum_names.h"
#include "foundation/item_ids.h"
#include "support/staging.h"
#include "ui/framework/ui_manager.h"

namespace pallidora {
namespace {

int CurrentCampaign() { return Tables().CurrentEvent().front()->id; }

void OpenCollect(GameHarness& game) {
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

const Stagings kStagings{
    {"CollectReward", OpenCollect}, Plain(UITAG::EarthHourInfo),         Plain(UITAG::EarthDay),
    Plain(UITAG::SummerEventInfo),  Plain(UITAG::AnniversaryInfomation), Plain(UITAG::UINewYearInfo),
    Plain(UITAG::MothersDayHint),   Plain(UITAG::PrideLayout),
};

}  // namespace
}  // namespace pallidora
