/*
 * Runs the Christmas screen: it fills one page for each entry of kHolidayCreatures and turns
 * clicks into bag changes. Combining checks the needs, exchanges them, plays an animation and goes
 * on to the revive step, which closes the screen and runs the product's item function. A gift's
 * item function runs after the unwrapping animation. The counts shown are read from the bag again
 * in UpdateUI.
 */
#include "events/campaigns/christmas/ui_xmas.h"

#include "core/items/item_bag_manager.h"
#include "engine/animation/animator.h"
#include "engine/templates/template_binder.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "events/campaigns/christmas/holiday_creature.h"
#include "events/campaigns/christmas/xmas_annoucement.h"
#include "foundation/image_loader.h"
#include "foundation/text/localize.h"
#include "ui/framework/text_pop_up.h"
#include "ui/framework/ui_page_view.h"

namespace pallidora {
namespace {

constexpr float kCombineSeconds = 1.5f;
constexpr float kUnwrapSeconds = 0.5f;

int InBag(int item) { return ItemBagManager::Instance()->CheckItemQuantity(item); }

}  // namespace

PALLIDORA_COMPONENT(UIXmas);

void UIXmas::Bind(TemplateBinder& bind) {
  BasicUIController::Bind(bind);
  bind("pageview", pageview);
  bind("ScrollViewPanel", ScrollViewPanel);
  // The same element is bound twice, as an object to show and hide and as the animator for both
  // effects.
  bind("ScrollViewPanel", GiftGachaAnimator);
  bind("HintPanel", HintPanel);
  bind("GiftCount", GiftCount);
  bind("announcement", announcement);
  bind("material", material);
  for (const HolidayCreature& creature : kHolidayCreatures) {
    const std::string name(creature.name);
    CreaturePage& page = pages.emplace_back(&creature);
    bind(name + "/title", page.title);
    bind(name + "/materials", page.materials);
    bind(name + "CompositionPanel", page.CompositionPanel);
    bind(name + "ReviveButton", page.ReviveButton);
    // The callbacks keep the creature, an element of a constant with static lifetime. A reference
    // to page would dangle once emplace_back moves the vector's storage.
    bind.Action("OnClickCombine" + name, [this, &creature] { OnClickCombine(creature); });
    bind.Action("OnClickRevive" + name, [this, &creature] { OnClickRevive(creature); });
  }
  bind.Action("OnClickGift", &UIXmas::OnClickGift);
  bind.Action("OnClickInfo", &UIXmas::OnClickInfo);
  bind.Action("OnClickClose", &UIXmas::OnClickClose);
  bind.Action("OnClickAnnouncement", [this] { announcement->OnClickUI(); });
}

bool UIXmas::OpenUI() {
  BasicUIController::OpenUI();
  ShowHint(false);
  announcement->CloseUI();
  pageview->JumpToPage(0);
  UpdateUI();
  return true;
}

void UIXmas::UpdateUI() {
  for (const CreaturePage& page : pages) {
    page.title->SetText(ItemName(page.creature->product));
    UpdateMaterialCount(page);
    // One of the two is shown: the revive button while the finished creature is in the bag,
    // otherwise the combination panel, also after that creature has been used.
    page.CompositionPanel->SetActive(!page.creature->IsReadyToPlace());
    page.ReviveButton->SetActive(page.creature->IsReadyToPlace());
  }
  GiftCount->SetText(fmt::format("X {}", InBag(Item::XmasGift)));
}

void UIXmas::UpdateMaterialCount(const CreaturePage& page) {
  // The old rows go first, because UpdateUI runs repeatedly and would otherwise add a second set.
  page.materials->DestroyChildren();
  for (const PlayerItem& need : page.creature->Needs()) {
    const SceneObject& slot = material.Instantiate(*page.materials);
    const char* separator = need.id == Item::SnowmanManual ? " /" : "/";
    slot.Find("icon")->Get<Image>().SetSprite(ImageLoader::LoadItemImage(need.id));
    slot.Find("count")->Get<Label>().SetText(fmt::format("{}{}{}", InBag(need.id), separator, need.quantity));
    slot.Find("enough")->SetActive(InBag(need.id) >= need.quantity);
  }
}

void UIXmas::ShowHint(bool isShown) {
  HintPanel->SetActive(isShown);
  ScrollViewPanel->SetActive(!isShown);
}

void UIXmas::ShowItemNotEnough(int itemID) { ShowMessage(Localize(Text::NotEnoughOfItem, ItemName(itemID))); }

void UIXmas::OnClickCombine(const HolidayCreature& creature) {
  // The first lack ends the click before anything is taken.
  for (const PlayerItem& need : creature.Needs()) {
    if (InBag(need.id) < need.quantity) return ShowItemNotEnough(need.id);
  }
  // The bag changes before the animation starts, so the exchange doesn't depend on the animation
  // reaching its end.
  creature.Combine();
  Run(PlayCombineAnimation(&creature));
}

Sequence UIXmas::PlayCombineAnimation(const HolidayCreature* creature) {
  GiftGachaAnimator->SetTrigger("LoveEffect");
  co_await Seconds(kCombineSeconds);
  // Refreshed before reviving, because OnClickRevive may return with the island still locked and
  // leave the screen open.
  UpdateUI();
  OnClickRevive(*creature);
}

void UIXmas::OnClickRevive(const HolidayCreature& creature) {
  if (!creature.IsHomeOpen()) return ShowMessage(Localize(Text::PrehistoryLocked));
  CloseUI();
  ItemBagManager::Instance()->ExecuteItemFunction(creature.product);
}

void UIXmas::OnClickGift() {
  if (InBag(Item::XmasGift) <= 0) return ShowItemNotEnough(Item::XmasGift);
  Run(PlayGachaAnimation());
}

Sequence UIXmas::PlayGachaAnimation() {
  GiftGachaAnimator->SetTrigger("Gacha");
  co_await Seconds(kUnwrapSeconds);
  ItemBagManager::Instance()->ExecuteItemFunction(Item::XmasGift);
  UpdateUI();
}

}  // namespace pallidora
