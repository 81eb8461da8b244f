/*
 * Shows pending rewards one after another in a single popup. Show and the Push methods add to what
 * is pending; UpdateUI takes out the next reward and displays it, and each confirm calls it again
 * until nothing is left and the popup closes.
 */
#include "ui/screens/rewards/ui_reward_popup.h"

#include "engine/templates/template_binder.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "foundation/image_loader.h"
#include "foundation/text/localize.h"

namespace pallidora {

PALLIDORA_COMPONENT(UIRewardPopup);

void UIRewardPopup::Bind(TemplateBinder& bind) {
  BasicUIController::Bind(bind);
  bind("Title", Title);
  bind("ItemRoot", ItemRoot);
  bind("ItemImage", ItemImage);
  bind("ItemCount", ItemCount);
  bind("EnergyRoot", EnergyRoot);
  bind("EnergyCount", EnergyCount);
  bind("DiamondRoot", DiamondRoot);
  bind("DiamondCount", DiamondCount);
  bind.Action("OnClickComfirm", &UIRewardPopup::OnClickComfirm);
}

void UIRewardPopup::Show(PlayerItem item, int Energy, int Diamond) {
  // Energy and diamonds add up to one total each, while items queue singly: 20 and then 30 Energy
  // still pending are announced once, as X 50.
  PushRewardEnergy(Energy);
  PushRewardDiamond(Diamond);
  PushRewardItem(item);
  OpenUI();
  UpdateUI();
}

void UIRewardPopup::UpdateUI() {
  // All areas are hidden first, so that only the one passed to Announce is visible.
  for (const auto& area : {ItemRoot, EnergyRoot, DiamondRoot}) area->SetActive(false);
  if (!RewardItemQueue.empty()) {
    // Copied, because pop destroys the element that front refers to.
    const PlayerItem item = RewardItemQueue.front();
    RewardItemQueue.pop();
    ItemImage->SetSprite(ImageLoader::LoadItemImage(item.id));
    ItemCount->SetText(fmt::format("X {}", item.quantity));
    Announce(*ItemRoot, ItemName(item.id));
  } else if (RewardEnergy > 0) {
    // Reads the total and sets it to 0 in one step; otherwise the next confirm would announce the
    // same energy again and never reach the diamonds.
    EnergyCount->SetText(fmt::format("X {}", std::exchange(RewardEnergy, 0)));
    Announce(*EnergyRoot, Localize(Text::Energy));
  } else if (RewardDiamond > 0) {
    DiamondCount->SetText(fmt::format("X {}", std::exchange(RewardDiamond, 0)));
    Announce(*DiamondRoot, Localize(Text::Diamonds));
  } else {
    CloseUI();
  }
}

void UIRewardPopup::Announce(SceneObject& area, const std::string& name) {
  area.SetActive(true);
  Title->SetText(Localize(Text::YouGot, name));
}

}  // namespace pallidora
