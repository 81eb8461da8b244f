#include "ui/screens/rewards/ui_gacha_page.h"

#include "engine/animation/animator.h"
#include "engine/templates/template_binder.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/scroll_view.h"
#include "foundation/image_loader.h"
#include "foundation/tables/table_manager.h"
#include "foundation/text/localize.h"

namespace pallidora {

PALLIDORA_COMPONENT(GachaPageComponent);
PALLIDORA_COMPONENT(UIGachaPage);

void GachaPageComponent::Bind(TemplateBinder& bind) {
  bind("Title", Title);
  bind("Icon", Icon);
  bind("Quantity", Quantity);
}

void GachaPageComponent::Init(int id, int quantity) {
  Title->SetText(ItemName(id));
  Icon->SetSprite(ImageLoader::LoadItemImage(id));
  Quantity->SetText(fmt::format("X{}", quantity));
}

void UIGachaPage::Bind(TemplateBinder& bind) {
  BasicUIController::Bind(bind);
  bind("GiftAnchor", GiftAnchor);
  bind("ResultItemAnchor", ResultItemAnchor);
  bind("ResultPagePrefab", ResultPagePrefab);
  bind("scorllView", scorllView);
  bind.Action("OnClickGift", &UIGachaPage::OnClickGift);
  bind.Action("OnClickConfirm", &UIGachaPage::OnClickConfirm);
}

void UIGachaPage::Init(const Template& GiftPrefab, const std::vector<PlayerItem>& resultItems) {
  Get<Animator>().SetBool("AfterOpen", false);
  GiftAnchor->DestroyChildren();
  giftObject = GiftPrefab.Instantiate(*GiftAnchor);
  ResultItemAnchor->DestroyChildren();
  for (const PlayerItem& prize : resultItems) {
    ResultPagePrefab.Instantiate(*ResultItemAnchor).Get<GachaPageComponent>().Init(prize.id, prize.quantity);
  }
  OpenUI();
}

Sequence UIGachaPage::Unwrap() {
  constexpr float kOpeningSeconds = 1.5f;
  giftObject->Get<Animator>().SetTrigger("Open");
  co_await Seconds(kOpeningSeconds);
  Get<Animator>().SetBool("AfterOpen", true);
}

void UIGachaPage::OnClickConfirm() {
  scorllView->SetOffset(0);
  CloseUI();
}

}  // namespace pallidora
