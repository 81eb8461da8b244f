#include "ui/hud/hud.h"

#include "app/wiring.h"
#include "events/campaigns/collect/ui_collect_reward.h"

namespace pallidora {

void WireHud() {
  Hud::Create();
  Hud::LeftColumn().CollectEventClicked.Connect(&UI(), [](int campaign) { UI().GetUIController<UICollectReward>(UITAG::CollectReward).OpenUI(campaign); });
}

}  // namespace pallidora
