/*
 * Builds a row of magnifiers from the bag and slides it until the chosen one is in the middle.
 * Entries are numbered as they are added, so an entry's index is also its place in MagnifierList.
 * The arrows, a tap on an entry and Select all go through MoveTo, which sets the target and the
 * texts, and Update then moves the row a step per frame. Rebuild has to run before SelectedItem is
 * asked, since the list starts empty.
 */
#include "ui/screens/search/magnifier_carousel.h"

#include "core/items/item_bag_manager.h"
#include "engine/templates/template_binder.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "foundation/image_loader.h"
#include "foundation/item_ids.h"
#include "foundation/tables/table_manager.h"
#include "foundation/text/localize.h"

namespace pallidora {
namespace {

constexpr float kEntrySpacing = 80;
constexpr float kSlidePerFrame = 10;

}  // namespace

PALLIDORA_COMPONENT(MagnifierItem);
PALLIDORA_COMPONENT(MagnifierCarousel);

void MagnifierItem::Bind(TemplateBinder& bind) {
  bind("pic", pic);
  bind("amount", amount);
  bind.Action("OnClickButton", &MagnifierItem::OnClickButton);
}

void MagnifierItem::Show(int itemID) {
  // Ids from LastShownInBag upwards show the infinity sign instead of a count from the bag.
  const bool isEndless = itemID >= Item::LastShownInBag;
  pic->SetSprite(ImageLoader::LoadItemImage(itemID));
  amount->SetText(isEndless ? " ∞ " : fmt::format("X{}", ItemBagManager::Instance()->CheckItemQuantity(itemID)));
}

void MagnifierCarousel::Bind(TemplateBinder& bind) {
  bind("MagnifierArea", MagnifierArea);
  bind("MagnifierPrefab", MagnifierPrefab);
  bind("magnifierName", magnifierName);
  bind("magnifierIntro", magnifierIntro);
  bind.Action("OnClickLeftButton", &MagnifierCarousel::OnClickLeftButton);
  bind.Action("OnClickRightButton", &MagnifierCarousel::OnClickRightButton);
  originalX = MagnifierArea->LocalPosition().x;
}

void MagnifierCarousel::Rebuild() {
  MagnifierList.clear();
  MagnifierArea->DestroyChildren();
  Add(Item::PlainMagnifier);
  for (const auto& [item, count] : ItemBagManager::Instance()->GetFunctionTypeItem(ItemFunctionType::Magnifier)) {
    // The plain magnifier was added first, whatever the bag holds, so it is left out here to avoid
    // a second entry. It also keeps the list from being empty.
    if (count > 0 && item != Item::PlainMagnifier) Add(item);
  }
  MoveTo(0, direction);
}

void MagnifierCarousel::Add(int itemID) {
  auto& entry = MagnifierPrefab.Instantiate(*MagnifierArea).Get<MagnifierItem>();
  entry.Show(itemID);
  entry.index = std::ssize(MagnifierList);
  entry.ClickCallback = {this, &MagnifierCarousel::OnDirectClickButton};
  MagnifierList.push_back(itemID);
}

void MagnifierCarousel::Select(int itemID) {
  const auto place = std::ranges::find(MagnifierList, itemID);
  if (place != MagnifierList.end()) MoveTo(place - MagnifierList.begin(), direction);
}

void MagnifierCarousel::OnDirectClickButton(int index) {
  // A tap on the chosen entry would give a direction of 0: the row would stand still on its target
  // and Update would never finish. From entry 1 to entry 3 the direction is -2, so the row goes
  // left at double speed.
  if (index != currentMagnifierIndex) MoveTo(index, currentMagnifierIndex - index);
}

void MagnifierCarousel::MoveTo(int index, int towards) {
  // Left on the first entry asks for -1 and right on the last asks for the size of the list. Both
  // are ignored, so the row does not wrap around.
  if (index < 0 || index >= std::ssize(MagnifierList)) return;
  currentMagnifierIndex = index;
  direction = towards;
  moveToCenter = true;
  magnifierName->SetText(ItemName(SelectedItem()));
  magnifierIntro->SetText(Localize(Tables()._ItemTable.at(SelectedItem()).IntroID));
}

void MagnifierCarousel::Update() {
  if (!moveToCenter) return;
  const float target = originalX - currentMagnifierIndex * kEntrySpacing;
  const float x = MagnifierArea->LocalPosition().x + direction * kSlidePerFrame;
  // The slide ends once a step passes the target, and the row is then set exactly on it. With
  // originalX 0 and entry 2 the target is -160; at direction -1 the step to -170 ends it. If the
  // direction points away from the target, as it can after Select or Rebuild, the first step
  // already counts as past and the row jumps there.
  moveToCenter = direction < 0 ? x >= target : x <= target;
  MagnifierArea->SetLocalPosition(Vec2{moveToCenter ? x : target, MagnifierArea->LocalPosition().y});
}

}  // namespace pallidora
