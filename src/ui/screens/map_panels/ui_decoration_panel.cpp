/*
 * Lists the decorations in the bag and steers the placing of one through DecorationViewManager.
 * OpenUI builds the list, a tap on an entry asks the manager to draw that item in the middle of
 * the view, and the manager's ButtonStateChanged signal brings the target that the buttons follow.
 * Confirm, cancel and recycle tell the manager first and then go through CloseUI, which drops the
 * target and calls the manager's cancel.
 */
#include "ui/screens/map_panels/ui_decoration_panel.h"

#include "core/items/item_bag_manager.h"
#include "engine/templates/template_binder.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/world/camera.h"
#include "foundation/image_loader.h"
#include "map/decorations/decoration_view_manager.h"

namespace pallidora {
namespace {

constexpr Vec2 kButtonsBelowTarget{0, 100};
constexpr ItemFunctionType kListedTypes[] = {ItemFunctionType::Decoration, ItemFunctionType::XmasDecoration,
                                             ItemFunctionType::RevivableDecoration};

DecorationViewManager& Decorations() { return *DecorationViewManager::Instance(); }

}  // namespace

PALLIDORA_COMPONENT(UIDecorationPanel);

void UIDecorationPanel::Bind(TemplateBinder& bind) {
  BasicUIController::Bind(bind);
  bind("ButtonGroup", ButtonGroup);
  bind("DecorationListGrid", DecorationListGrid);
  bind("DecorationListComponet", DecorationListComponet);
  bind.Action("OnClickConfirm", &UIDecorationPanel::OnClickConfirm);
  bind.Action("OnClickCancel", &UIDecorationPanel::OnClickCancel);
  bind.Action("OnClickRecycle", &UIDecorationPanel::OnClickRecycle);
  bind.Action("OnClickClose", &UIDecorationPanel::OnClickClose);
}

void UIDecorationPanel::OnCreate() {
  Decorations().ButtonStateChanged.Connect(this, &UIDecorationPanel::SetButtonState);
}

bool UIDecorationPanel::OpenUI() {
  // Entries from the last opening go first, or they would be listed twice.
  DecorationListGrid->DestroyChildren();
  for (const ItemFunctionType type : kListedTypes) {
    for (const auto& [item, count] : ItemBagManager::Instance()->GetFunctionTypeItem(type)) {
      if (count < 1) continue;
      SceneObject& entry = DecorationListComponet.Instantiate(*DecorationListGrid);
      entry.FindInChildren<Image>()->SetSprite(ImageLoader::LoadItemImage(item));
      entry.FindInChildren<Label>()->SetText(fmt::format("X{}", count));
      // The id is copied into the handler, since item is only a name inside the loop.
      entry.Get<Button>().Clicked.Connect(this, [this, id = item] { OnClickDecoration(id); });
    }
  }
  return BasicUIController::OpenUI();
}

bool UIDecorationPanel::CloseUI() {
  // Without a target, LateUpdate leaves the buttons where they are.
  targetObject = {};
  Decorations().OnCancleSetDecoration();
  Decorations().ResumeControlState();
  return BasicUIController::CloseUI();
}

void UIDecorationPanel::SetButtonState(bool isOpen, SceneObject* target) {
  if (target) targetObject = *target;
  ButtonGroup->Object().SetActive(isOpen);
}

Vec2 UIDecorationPanel::TranslateWorldToView(Vec3 worldPos) {
  return Canvas::FromWorld(worldPos) - Canvas::Area().Center();
}

// The buttons stay within reach wherever the decoration is.
void UIDecorationPanel::LateUpdate() {
  if (!targetObject) return;
  // Half the canvas less half the buttons. On a canvas 1920 wide with buttons 400 wide, reach.x is
  // 960 - 200 = 760, so a wanted x of 900 becomes 760.
  const Vec2 reach = Canvas::Area().Center() - ButtonGroup->Size() / 2.f;
  const Vec2 wanted = TranslateWorldToView(targetObject->Position()) + kButtonsBelowTarget;
  ButtonGroup->Object().SetLocalPosition(glm::clamp(wanted, -reach, reach));
}

void UIDecorationPanel::OnClickDecoration(int itemID) {
  // The list shows the counts from when it was opened, so the bag is asked again.
  if (ItemBagManager::Instance()->CheckItemQuantity(itemID) < 1) return;
  const Vec2 centre = Camera::Main().Visible().Center();
  Decorations().DirectDrawDecoration(itemID, centre.x, centre.y, centre.y);
}

void UIDecorationPanel::OnClickConfirm() {
  // Must come before CloseUI, which calls OnCancleSetDecoration.
  Decorations().OnConfirmSetDecoration();
  CloseUI();
}

void UIDecorationPanel::OnClickCancel() {
  Decorations().OnCancleSetDecoration();
  CloseUI();
}

void UIDecorationPanel::OnClickRecycle() {
  Decorations().OnRecycleDecoration();
  CloseUI();
}

}  // namespace pallidora
