/*
 * Turns one piece of litter at a time into a material that the player picks, and pays a fixed
 * consolation when the pick yields nothing. Opening the panel rebuilds the list from the bag and
 * clears the choices; taps then set an item and a material, OnClickDecomposition checks both and
 * the remaining count, and the confirm popup leads to Decomposition, which changes the bag and
 * rebuilds the list. With no recyclings left, the path goes through an ad and returns to the same
 * check. The remaining count is kept by the Player, not by the panel. Crafting is left to the
 * UICompositionPanel on the second tab.
 */
#include "ui/screens/recycling/decomposition_panel.h"

#include "core/items/item_bag_manager.h"
#include "core/player/player.h"
#include "engine/graphics/sprite_library.h"
#include "engine/templates/template_binder.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "foundation/enum_names.h"
#include "foundation/image_loader.h"
#include "foundation/item_ids.h"
#include "foundation/saturate.h"
#include "foundation/text/localize.h"
#include "services/ads/ad_manager.h"
#include "ui/framework/text_pop_up.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_page_view.h"
#include "ui/screens/recycling/ui_composition_panel.h"

namespace pallidora {
namespace {

// SetDecompositionType counts from here: the indicator at index 0 belongs to Metal and the next
// ones to the enum values that follow it, so the template must list them in that order.
constexpr int kFirstMaterial = static_cast<int>(DecompositionType::Metal);
constexpr PlayerItem kConsolation{Item::Energy, 10'000};

// A reference into the player's own data, so adding or subtracting through it changes the stored
// count directly.
int& RecyclingsLeft() { return Player::Instance()->_EventManager.DecompositionRemainTimes; }

// These boxes wait for a button.
void Insist(int textId, Action yes = {}) {
  // Read before the call, because `yes` is moved away among the arguments and their order of
  // evaluation is not fixed. Without an action the box is a plain notice.
  const bool isQuestion = static_cast<bool>(yes);
  UI().GetUIController<TextPopUp>(UITAG::TextPopUp)
      .show(Localize(textId), std::move(yes), {}, true, !isQuestion, false);
}

}  // namespace

PALLIDORA_COMPONENT(DecompositionPanel);

void DecompositionPanel::Bind(TemplateBinder& bind) {
  BasicUIController::Bind(bind);
  bind("recycleTab/pressed", DecompositionPressGroup);
  bind("craftTab/pressed", CompositionPressGroup);
  bind("DecompositionLayout", DecompositionLayout);
  bind("CompositionLayout", CompositionLayout);
  bind("DecompositionLayout/pageview", pageview);
  bind("NothingToRecycle", NothingToRecycle);
  bind("remainTimes", remainTimes);
  bind("confirmPopup", confirmPopup);
  bind("decompositionResult", decompositionResult);
  bind("decompositionGradient", decompositionGradient);
  bind("resultPopup", resultPopup);
  bind("ResultText", ResultText);
  bind("resultAmount", resultAmount);
  bind("itemImage", itemImage);
  bind("playerItemPrefab", playerItemPrefab);
  bind.All("typeIndicator", typeIndicators);
  bind.Action("OnClickDecompositionPanel", &DecompositionPanel::OnClickDecompositionPanel);
  bind.Action("OnClickCompositionPanel", &DecompositionPanel::OnClickCompositionPanel);
  bind.Action("SetDecompositionType", &DecompositionPanel::SetDecompositionType);
  bind.Action("OnClickDecomposition", &DecompositionPanel::OnClickDecomposition);
  bind.Action("OnClickConfirmDecomposition", &DecompositionPanel::OnClickConfirmDecomposition);
  bind.Action("OnClickCancelDecomposition", [this] { confirmPopup->SetActive(false); });
  bind.Action("OnClickCloseResult", [this] { resultPopup->SetActive(false); });
  bind.Action("OnClickClose", &DecompositionPanel::OnClickClose);
}

bool DecompositionPanel::OpenUI() {
  confirmPopup->SetActive(false);
  resultPopup->SetActive(false);
  // Must come before the jump to page 0, since it sets how many pages there are.
  UpdatePage();
  pageview->JumpToPage(0);
  OnClickDecompositionPanel();
  return BasicUIController::OpenUI();
}

void DecompositionPanel::OpenRecipe(int bookItemId) {
  // The order matters: Init ends on the recycling tab, the switch to crafting then rebuilds the
  // books and clears their choice, and only after that can a book be chosen and stay chosen.
  Init();
  OnClickCompositionPanel();
  CompositionLayout->OnClickCombineBook(bookItemId);
}

void DecompositionPanel::ShowTab(bool isCrafting) {
  DecompositionPressGroup->SetActive(!isCrafting);
  DecompositionLayout->SetActive(!isCrafting);
  CompositionPressGroup->SetActive(isCrafting);
  CompositionLayout->Object().SetActive(isCrafting);
}

void DecompositionPanel::OnClickDecompositionPanel() { ShowTab(false); }

void DecompositionPanel::OnClickCompositionPanel() {
  ShowTab(true);
  // Done at each switch, because recycling may have added materials that change which books can be
  // made and so their order.
  CompositionLayout->Init();
}

// Also forgets both choices: one that had lost its mark would be recycled unseen.
void DecompositionPanel::UpdatePage() {
  // Comes first so that clearing the item below walks over the marks of the new entries and not
  // those of the old ones.
  InitPlayerItem();
  SetDecompositionItem(0);
  SetDecompositionType(0);
  remainTimes->SetText(Localize(Text::RecyclingsLeft, RecyclingsLeft()));
}

void DecompositionPanel::InitPlayerItem() {
  std::vector<PlayerItem> litter;
  for (const auto& [id, count] : ItemBagManager::Instance()->GetFunctionTypeItem(ItemFunctionType::Decomposition)) {
    // Entries with a count of zero are dropped here, so that NothingToRecycle appears when there
    // is really nothing to show.
    if (count > 0) litter.push_back({id, count});
  }
  NothingToRecycle->SetActive(litter.empty());
  itemIndicators.clear();
  pageview->SetMaxPage(0);
  // Rounds up, with at least one page: 9 kinds of litter give 17 / 9 = 1 page, 10 give 18 / 9 = 2,
  // and none gives 8 / 9 = 0, which is raised to 1.
  pageview->SetMaxPage(std::max<int>((std::ssize(litter) + IconPerPage - 1) / IconPerPage, 1));
  pageview->JumpToPage(pageview->CurrentPage());

  for (int i = 0; i < std::ssize(litter); ++i) {
    const int id = litter[i].id;
    SceneObject& entry = playerItemPrefab.Instantiate(pageview->Page(i / IconPerPage));
    entry.SetName(fmt::format("item{}", id));
    entry.FindInChildren<Image>()->SetSprite(ImageLoader::LoadItemImage(id));
    entry.FindInChildren<Label>()->SetText(fmt::format("X{}", litter[i].quantity));
    // The id is captured by value, since the click comes long after this loop has ended.
    entry.Get<Button>().Clicked.Connect(this, [this, id] { SetDecompositionItem(id); });
    itemIndicators[id] = entry.Find("selection");
  }
}

void DecompositionPanel::SetDecompositionItem(int itemID) {
  currentSelectItemID = itemID;
  // An id that is not in the list, such as the 0 from UpdatePage, switches every mark off.
  for (const auto& [id, mark] : itemIndicators) mark->SetActive(id == itemID);
}

void DecompositionPanel::SetDecompositionType(int material) {
  currentSelectType = static_cast<DecompositionType>(material);
  // For example, choosing kFirstMaterial + 2 lights the indicator at index 2 alone; a value
  // outside the indicators' range lights none.
  for (int i = 0; i < std::ssize(typeIndicators); ++i) typeIndicators[i]->SetActive(kFirstMaterial + i == material);
}

void DecompositionPanel::OnClickDecomposition() {
  // Refreshed before the checks because the ad's callback enters here too, just after it has
  // raised the count.
  remainTimes->SetText(Localize(Text::RecyclingsLeft, RecyclingsLeft()));
  if (currentSelectItemID == 0) return Insist(Text::RecycleChooseItem);
  if (currentSelectType == DecompositionType::None) return Insist(Text::RecycleChooseMaterial);
  if (RecyclingsLeft() <= 0) {
    // The ticket decides only which question is asked; a yes runs OnClickADRewarded in both cases.
    const bool hasTicket = ItemBagManager::Instance()->CheckItemQuantity(Item::AdSkip) > 0;
    return Insist(hasTicket ? Text::AskRecycleForTicket : Text::AskRecycleForVideo, Action::Unowned(OnClickADRewarded));
  }
  decompositionResult->SetSprite(SpriteLibrary::Current().Find(fmt::format("Recycle/{}", EnumName(currentSelectType))));
  decompositionGradient->SetSprite(ImageLoader::LoadItemImage(currentSelectItemID));
  confirmPopup->SetActive(true);
}

void DecompositionPanel::OnClickADRewarded() {
  // Set before playAD starts. The recycling is credited first, whether or not the panel is still
  // shown, and the panel is looked up anew because it may have closed in the meantime. If it is
  // shown, the check runs again: a count of 0 has become 1, so it now goes on to the confirm popup
  // with the same choices.
  ADManager::Instance()->FinishCallback = Action::Unowned([] {
    AddSaturating(RecyclingsLeft(), 1);
    if (UI().IsShown(UITAG::DecompositionPanel))
      UI().Find<DecompositionPanel>(UITAG::DecompositionPanel)->OnClickDecomposition();
  });
  ADManager::Instance()->playAD();
}

void DecompositionPanel::OnClickConfirmDecomposition() {
  Decomposition(currentSelectItemID, currentSelectType);
  confirmPopup->SetActive(false);
}

void DecompositionPanel::Decomposition(int itemId, DecompositionType recycleType) {
  ItemBagManager& bag = *ItemBagManager::Instance();
  // If the item is no longer held, neither the count nor the bag changes, and only the page is
  // refreshed.
  if (bag.CheckItemQuantity(itemId) > 0) {
    // Looked up before anything is spent, so that a lookup that throws leaves the count and the
    // bag as they were.
    const int yield = Tables()._DecompositionTable.at(itemId).ProductDic.at(recycleType);
    // The material's enum value doubles as its item id. A yield of 3 pays 3 of that material; a
    // yield of 0 pays the 10,000 Energy instead. The litter and one recycling are used up either
    // way.
    const PlayerItem gain = yield > 0 ? PlayerItem{static_cast<int>(recycleType), yield} : kConsolation;
    --RecyclingsLeft();
    bag.UpdateBag(gain.id, gain.quantity);
    bag.UpdateBag(itemId, -1);
    OnOpenResultPanel(gain);
    Player::Instance()->UpdateMissionProgress(MissionType::Decomposition);
  }
  // Runs after the bag has changed, so the list and the counter show the new amounts. It leaves
  // the result popup open.
  UpdatePage();
}

void DecompositionPanel::OnOpenResultPanel(PlayerItem gain) {
  // Failure is recognised by comparing the whole gain with kConsolation, so no real yield may have
  // that same item and quantity.
  ResultText->SetText(Localize(gain == kConsolation ? Text::RecycleFailed : Text::RecycleSucceeded));
  itemImage->SetSprite(ImageLoader::LoadItemImage(gain.id));
  resultAmount->SetText(fmt::format("x{}", gain.quantity));
  resultPopup->SetActive(true);
}

void DecompositionPanel::OnClickClose() {
  // Emitted on this way out only; the other methods here do not announce it.
  Player::Instance()->VisitorsChanged.Emit();
  CloseUI();
}

}  // namespace pallidora
