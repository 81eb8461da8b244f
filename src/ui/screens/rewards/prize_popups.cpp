/*
 * Fills two small popups with an item's picture and amount and opens them; confirming closes them.
 * They only display what they are given and do not change the bag, so the caller has to see to the
 * payment.
 */
#include "ui/screens/rewards/prize_popups.h"

#include "engine/templates/template_binder.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "foundation/image_loader.h"
#include "foundation/tables/table_manager.h"

namespace pallidora {

PALLIDORA_COMPONENT(UIItemGetPopup);
PALLIDORA_COMPONENT(UIBoxRewardPopup);

void UIItemGetPopup::Bind(TemplateBinder& bind) {
  BasicUIController::Bind(bind);
  bind("Icon", Icon);
  bind("RewardCount", RewardCount);
  bind.Action("OnClickConfirm", &BasicUIController::CloseUI);
}

void UIItemGetPopup::Show(const PlayerItem& item) {
  Icon->SetSprite(ImageLoader::LoadItemImage(item.id));
  RewardCount->SetText(fmt::format("x{}", item.quantity));
  // Opened last, once the picture and the count belong to this item and not to the one shown
  // before.
  OpenUI();
}

void UIBoxRewardPopup::Bind(TemplateBinder& bind) {
  BasicUIController::Bind(bind);
  bind("Icon", Icon);
  bind("Quantity", Quantity);
  bind.Action("OnClickConfirm", &BasicUIController::CloseUI);
}

void UIBoxRewardPopup::Show(int itemID, int quantity) {
  Icon->SetSprite(ImageLoader::LoadItemImage(itemID));
  Quantity->SetText(fmt::format(" X {}", quantity));
  OpenUI();
}

}  // namespace pallidora
