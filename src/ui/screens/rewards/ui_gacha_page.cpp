/*
 * Shows the result of a draw in two stages driven by animators. Init places the closed gift and
 * prepares the prize entries, merged by item; a tap runs Unwrap, which opens the gift and then
 * turns the page to its prizes. The page is reused between draws, so Init and OnClickConfirm clear
 * what the last one left.
 */
#include "ui/screens/rewards/ui_gacha_page.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/templates/template_binder.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/scroll_view.h"
#include "foundation/image_loader.h"
#include "foundation/saturate.h"
#include "foundation/tables/table_manager.h"
#include "foundation/text/localize.h"

namespace pallidora {

namespace {

// Each item once, in the order it was first drawn, with all that was drawn of it.
std::vector<PlayerItem> TotalOfEach(const std::vector<PlayerItem>& prizes) {
  std::vector<PlayerItem> totals;
  for (const PlayerItem& prize : prizes) {
    // Draws of 1 A, 2 B and 3 A become 4 A and 2 B. The search is linear, which suits the short
    // list of a draw.
    const auto same = std::ranges::find(totals, prize.id, &PlayerItem::id);
    if (same == totals.end()) {
      totals.push_back(prize);
    } else {
      AddSaturating(same->quantity, prize.quantity);
    }
  }
  return totals;
}

}  // namespace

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
  // Puts the page back to its state before the opening, since Unwrap left this flag set after the
  // last draw.
  Get<Animator>().SetBool("AfterOpen", false);
  GiftAnchor->DestroyChildren();
  giftObject = GiftPrefab.Instantiate(*GiftAnchor);
  ResultItemAnchor->DestroyChildren();
  for (const PlayerItem& prize : TotalOfEach(resultItems)) {
    ResultPagePrefab.Instantiate(*ResultItemAnchor).Get<GachaPageComponent>().Init(prize.id, prize.quantity);
  }
  OpenUI();
}

Sequence UIGachaPage::Unwrap() {
  constexpr float kOpeningSeconds = 1.5f;
  // Two animators take part: the gift's own plays the opening, and the page's is switched only
  // after the wait. A longer opening animation needs a longer kOpeningSeconds, or the page changes
  // before it ends.
  giftObject->Get<Animator>().SetTrigger("Open");
  co_await Seconds(kOpeningSeconds);
  Get<Animator>().SetBool("AfterOpen", true);
}

void UIGachaPage::OnClickConfirm() {
  // Returns the list to its start, so that the next draw is not shown already scrolled.
  scorllView->SetOffset(0);
  CloseUI();
}

}  // namespace pallidora
