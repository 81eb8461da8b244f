/*
 * Shows one merge campaign on three pages, of which one is active at a time: the main page, the
 * hint and the odds. Init loads the campaign, builds a selectable icon for each recipe and sets
 * the draw buttons by the material held. Draws spend that material and pass their results to the
 * gacha page, while the merge button opens the chosen recipe. The handlers rely on the campaign
 * pointer, so Init has to succeed before they run.
 */
#include "events/campaigns/merge/ui_merge_event_panel.h"

#include "core/items/gacha_manager.h"
#include "core/items/item_bag_manager.h"
#include "engine/base/log.h"
#include "engine/templates/template_binder.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "events/campaigns/collect_event_hint.h"
#include "foundation/image_loader.h"
#include "foundation/tables/table_manager.h"
#include "foundation/text/localize.h"
#include "ui/framework/ui_manager.h"
#include "ui/screens/rewards/ui_gacha_page.h"

namespace pallidora {
namespace {

constexpr int kManyDraws = 10;

int ProductOf(int recipe) { return Tables()._CombinationTable.at(recipe).Product.id; }

// One product to choose.
class UIMergeItem final : public Component {
 public:
  // The id is that of a recipe, not of an item. The picture comes from the recipe's product, while
  // a click hands back the recipe id.
  void Init(int id, Callback<int> action) {
    mergeID = id;
    clickCallback = std::move(action);
    ItemImage->SetSprite(ImageLoader::LoadItemImage(ProductOf(id)));
  }
  void MarkIfChosen(int chosenID) { selection->SetActive(mergeID == chosenID); }

  void Bind(TemplateBinder& bind) override {
    bind("ItemImage", ItemImage);
    bind("selection", selection);
    bind.Action("OnClick", [this] { clickCallback(mergeID); });
  }

 private:
  Handle<Image> ItemImage;
  Handle<SceneObject> selection;
  int mergeID = 0;
  Callback<int> clickCallback;
};

// One line of the odds.
class UIMergeEventProbabilityPrefab final : public Component {
 public:
  void Show(PlayerItem item, std::string_view probability) {
    ItemImage->SetSprite(ImageLoader::LoadItemImage(item.id));
    // The namespace is spelled out because the label member ItemName hides the function of that
    // name here.
    ItemName->SetText(pallidora::ItemName(item.id));
    ItemQuantity->SetText(fmt::format("x{}", item.quantity));
    Probability->SetText(probability);
  }

  void Bind(TemplateBinder& bind) override {
    bind("ItemImage", ItemImage);
    bind("ItemName", ItemName);
    bind("ItemQuantity", ItemQuantity);
    bind("Probability", Probability);
  }

 private:
  Handle<Image> ItemImage;
  Handle<Label> ItemName, ItemQuantity, Probability;
};

}  // namespace

PALLIDORA_COMPONENT(UIMergeItem);
PALLIDORA_COMPONENT(UIMergeEventProbabilityPrefab);
PALLIDORA_COMPONENT(UIMergeEventPanel);

void UIMergeEventPanel::Bind(TemplateBinder& bind) {
  BasicUIController::Bind(bind);
  bind("windowTitle", EventName);
  bind("EventDesc", EventDesc);
  bind("GachaTitle", GachaTitle);
  bind("MergeTitle", MergeTitle);
  bind("ChooseMergeItem", ChooseMergeItem);
  bind("ChooseMergeItemName", ChooseMergeItemName);
  bind("ChooseMergeItemDetail", ChooseMergeItemDetail);
  bind("GachaQuantity", GachaQuantity);
  bind("GachaButton", GachaButton);
  bind("GachaButton/RedDot", GachaRedDot);
  bind("MultipleGachaButton", MultipleGachaButton);
  bind("MultipleGachaButton/RedDot", MultipleGachaRedDot);
  bind("EventPanel", EventPanel);
  bind("HintPanel", HintPanel);
  bind("ProbabilityPanel", ProbabilityPanel);
  bind("MergeInfoLayout", MergeInfoLayout);
  bind("GachaPrefabAnchor", GachaPrefabAnchor);
  bind("MergeLayout", MergeLayout);
  bind("ProbabilityLayout", ProbabilityLayout);
  bind("MergeIconPrefab", MergeIconPrefab);
  bind("ProbabilityPrefab", ProbabilityPrefab);
  bind.Action("OnClickDrawGacha", &UIMergeEventPanel::OnClickDrawGacha);
  bind.Action("OnClickMerge", &UIMergeEventPanel::OnClickMerge);
  bind.Action("OnClickTutorial", &UIMergeEventPanel::OnClickTutorial);
  bind.Action("OnClickProbability", &UIMergeEventPanel::OnClickProbability);
  bind.Action("CloseHint", &UIMergeEventPanel::CloseHint);
  bind.Action("CloseProbability", &UIMergeEventPanel::CloseProbability);
  bind.Action("Close", &UIMergeEventPanel::Close);
}

// Init comes first and the short circuit matters: if it fails, the panel is not opened without a
// campaign.
bool UIMergeEventPanel::OpenUI(int id) { return Init(id) && OpenUI(); }

bool UIMergeEventPanel::Init(int id) {
  const EventControlTableData* schedule = Tables().GetEventControlByID(id);
  if (!schedule) {
    LogError("No campaign runs the merge event {}", id);
    return false;
  }
  ShowPage(*EventPanel);
  campaign = &Tables()._MergeEventTable.at(id);
  EventName->SetText(Localize(schedule->EventNameTID));
  EventDesc->SetText(Localize(schedule->EventDescTID));
  GachaTitle->SetText(Localize(campaign->GachaNameID));
  MergeTitle->SetText(Localize(campaign->MergeNameID));

  // The icons of an earlier Init are removed first, or a second opening would add to them.
  MergeLayout->DestroyChildren();
  for (const int recipe : campaign->MergeID) {
    MergeIconPrefab.Instantiate(*MergeLayout)
        .Get<UIMergeItem>()
        .Init(recipe, {this, &UIMergeEventPanel::OnClickMergeItem});
  }
  // Runs after the loop because it marks the chosen icon among those just built. With no recipes
  // it passes 0, which hides the product details.
  OnClickMergeItem(campaign->MergeID.empty() ? 0 : campaign->MergeID.front());

  GachaPrefabAnchor->DestroyChildren();
  GiftTemplate().Instantiate(*GachaPrefabAnchor);
  UpdateGachaButtonState();
  return true;
}

Template UIMergeEventPanel::GiftTemplate() const { return Template("MergeEventPrefab/" + campaign->UIGiftPrefab); }

// Activates the page whose address matches and deactivates the other two. HintPanel is held as a
// component, so its scene object stands in for it.
void UIMergeEventPanel::ShowPage(const SceneObject& page) {
  for (SceneObject* each : {EventPanel.Get(), &HintPanel->Object(), ProbabilityPanel.Get()})
    each->SetActive(each == &page);
}

// Remembers the recipe for OnClickMerge, fills in its product's details and moves the selection
// mark. An id of 0 or less means no choice and stops before the table lookups.
void UIMergeEventPanel::OnClickMergeItem(int mergeID) {
  cacheMergeID = mergeID;
  MergeInfoLayout->SetActive(mergeID > 0);
  if (mergeID <= 0) return;
  const int product = ProductOf(mergeID);
  ChooseMergeItem->SetSprite(ImageLoader::LoadItemImage(product));
  ChooseMergeItemName->SetText(ItemName(product));
  ChooseMergeItemDetail->SetText(Localize(Tables()._ItemTable.at(product).IntroID));
  for (UIMergeItem* entry : MergeLayout->AllInChildren<UIMergeItem>()) entry->MarkIfChosen(mergeID);
}

// Derives both buttons and their red dots from the quantity held. With 7 held, the single draw is
// enabled and the draw of ten is not; with 10, both are. It must be called again whenever the
// quantity changes here.
void UIMergeEventPanel::UpdateGachaButtonState() {
  const int held = ItemBagManager::Instance()->CheckItemQuantity(campaign->GachaMaterialID);
  GachaButton->SetInteractable(held > 0);
  GachaRedDot->SetActive(held > 0);
  MultipleGachaButton->SetInteractable(held >= kManyDraws);
  MultipleGachaRedDot->SetActive(held >= kManyDraws);
  GachaQuantity->SetText(Localize(Text::DrawsLeftLabel) + std::to_string(held));
}

void UIMergeEventPanel::OnClickDrawGacha(int times) {
  ItemBagManager& bag = *ItemBagManager::Instance();
  // The full price is checked before the first draw, so a request for 10 with 9 held draws nothing
  // and spends nothing.
  if (bag.CheckItemQuantity(campaign->GachaMaterialID) < times) {
    bag.ItemNotEnough(campaign->GachaMaterialID);
  } else {
    std::vector<PlayerItem> results;
    for (int i = 0; i < times; ++i) {
      results.push_back(GachaManager::Draw(campaign->GachaID));
      // Each draw costs one unit, taken as its result is added, so the number of results equals
      // the material spent.
      bag.UpdateBag(campaign->GachaMaterialID, -1);
    }
    UI().GetUIController<UIGachaPage>(UITAG::GachaPage).Init(GiftTemplate(), results);
  }
  // Runs after a refusal as well, which brings the buttons back in line with the bag.
  UpdateGachaButtonState();
}

void UIMergeEventPanel::OnClickMerge() {
  // No recipe is chosen when the campaign lists none, and the lookup below needs a real id.
  if (cacheMergeID <= 0) return;
  // A campaign's recipe begins with its own book.
  const int book = Tables()._CombinationTable.at(cacheMergeID).CombinationList.front().id;
  ItemBagManager::Instance()->presenter->OpenRecipe(book);
}

void UIMergeEventPanel::OnClickTutorial() {
  // The hint gets its campaign data before its page is shown.
  HintPanel->SetData(*campaign);
  ShowPage(HintPanel->Object());
}

void UIMergeEventPanel::OnClickProbability() {
  const std::vector<ItemProbability>& entries = Tables()._ProbabilityTable.at(campaign->GachaID).probabilityList;
  // The entries hold weights rather than percentages. Weights of 1, 3 and 4 total 8 and show as
  // 12.50%, 37.50% and 50.00%. The total is a double, which keeps the division from dropping
  // fractions.
  const double total = GachaManager::GetTotalWeight(entries);
  ProbabilityLayout->DestroyChildren();
  for (const ItemProbability& entry : entries) {
    ProbabilityPrefab.Instantiate(*ProbabilityLayout)
        .Get<UIMergeEventProbabilityPrefab>()
        .Show(entry.ItemData, fmt::format("{:.2f}%", entry.Probability / total * 100));
  }
  ShowPage(*ProbabilityPanel);
}

// While the hint is showing, this goes back to the main page; otherwise it closes the panel.
void UIMergeEventPanel::Close() {
  if (HintPanel->Object().IsActive()) {
    CloseHint();
  } else {
    CloseUI();
  }
}

}  // namespace pallidora
