/*
 * Opens for one stage of the globe, lists the materials that its cleaning takes, and on a click
 * moves a globe decoration one stage on and takes the materials from the bag. CurrentGlobe decides
 * which recipe is shown and charged, so UpdateUI sets it before the list is built. ShowResult
 * swaps the clean button and the materials for the result button.
 */
#include "events/campaigns/ui_globe.h"

#include "core/items/item_bag_manager.h"
#include "core/player/player.h"
#include "engine/animation/animator.h"
#include "engine/templates/template_binder.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "foundation/image_loader.h"
#include "foundation/item_ids.h"
#include "foundation/text/localize.h"
#include "map/decorations/decoration_view_manager.h"
#include "ui/framework/text_pop_up.h"
#include "ui/framework/ui_manager.h"

namespace pallidora {
namespace {

// The four stages are consecutive items, and the titles of the three steps consecutive texts.
bool CanBeCleaned(int item) { return item >= Item::DirtyGlobe && item < Item::CleanedGlobe; }

// Both lookups throw for an id that has no entry, so the globe has to be a stage that OpenUI lets
// through.
const std::vector<PlayerItem>& MaterialsFor(int globe) {
  return Tables()._CombinationTable.at(Tables()._ItemTable.at(globe).CombinationTableID).CombinationList;
}

// The map's way into the screen, which is closed: it only hides itself.
class GlobeEntry final : public Component {
  void Start() override { Object().SetActive(false); }
};

}  // namespace

PALLIDORA_COMPONENT(GlobeEntry);
PALLIDORA_COMPONENT(UIGlobe);

void UIGlobe::Bind(TemplateBinder& bind) {
  BasicUIController::Bind(bind);
  bind("Title", Title);
  bind("picture", picture);
  bind("Celebrate", CelebrateAnimator);
  bind("MaterialComponent", MaterialComponent);
  bind("CleanButton", CleanButton);
  bind("ResultButton", ResultButton);
  bind("material", material);
  bind.Action("OnClickCleanButton", &UIGlobe::OnClickCleanButton);
}

bool UIGlobe::OpenUI(int GlobeID) {
  if (!CanBeCleaned(GlobeID)) return false;
  UpdateUI(GlobeID);
  return OpenUI();
}

void UIGlobe::UpdateUI(int GlobeID) {
  CurrentGlobe = GlobeID;
  // The stage's distance from DirtyGlobe picks the title: 0 for the first step, 2 for the last.
  Title->SetText(Localize(Text::GlobeCleanSky + GlobeID - Item::DirtyGlobe));
  picture->SetSprite(ImageLoader::LoadItemImage(GlobeID));
  UpdateMaterialComponent();
  ShowResult(false);
}

void UIGlobe::UpdateMaterialComponent() {
  constexpr Color kLacking{1, 0.81f, 0.34f, 1};
  MaterialComponent->DestroyChildren();
  for (const PlayerItem& needed : MaterialsFor(CurrentGlobe)) {
    // The recipe may list the globe itself, which counts as one held without asking the bag.
    const int held = needed.id == CurrentGlobe ? 1 : ItemBagManager::Instance()->CheckItemQuantity(needed.id);
    SceneObject& entry = material.Instantiate(*MaterialComponent);
    entry.FindInChildren<Image>()->SetSprite(ImageLoader::LoadItemImage(needed.id));
    Label& count = *entry.FindInChildren<Label>();
    count.SetText(fmt::format("{}/{}", held, needed.quantity));
    count.SetColor(held < needed.quantity ? kLacking : Color{});
  }
}

void UIGlobe::OnClickCleanButton() {
  ItemBagManager& bag = *ItemBagManager::Instance();
  // A copy, because the globe's own entry is struck from it and the table must stay whole.
  std::vector<PlayerItem> materials = MaterialsFor(CurrentGlobe);
  std::erase_if(materials, [this](PlayerItem needed) { return needed.id == CurrentGlobe; });
  // Everything is checked before anything changes, so a shortage leaves globe and bag as they
  // were.
  if (std::ranges::any_of(materials,
                          [&](PlayerItem needed) { return bag.CheckItemQuantity(needed.id) < needed.quantity; })) {
    UI().GetUIController<TextPopUp>(UITAG::TextPopUp)
        .show(Localize(Text::NotEnoughMaterials), {}, {}, true, true, false);
    return;
  }
  AdvanceFirstGlobe();
  for (const PlayerItem& needed : materials) bag.UpdateBag(needed.id, -needed.quantity);
  ShowResult(true);
  CelebrateAnimator->SetTrigger("Celebrate");
}

void UIGlobe::AdvanceFirstGlobe() {
  auto& decorations = Player::Data().Decorations;
  for (const auto& [key, record] : decorations) {
    if (!CanBeCleaned(record.ItemID)) continue;
    // The loop's view is const, so the stage is raised through at(). The result is the new stage,
    // which picks the title and the picture.
    const int stage = ++decorations.at(key).ItemID;
    DecorationViewManager::Instance()->ForceUpdate(key);
    Title->SetText(Localize(stage == Item::CleanedGlobe ? Text::GlobeAllClean : Text::GlobeStepDone));
    picture->SetSprite(ImageLoader::LoadItemImage(stage));
    // One click cleans one globe by one stage, even when several could be cleaned.
    return;
  }
}

void UIGlobe::ShowResult(bool isDone) {
  ResultButton->SetActive(isDone);
  CleanButton->SetActive(!isDone);
  MaterialComponent->SetActive(!isDone);
}

}  // namespace pallidora
