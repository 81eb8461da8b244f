/*
 * Fills the bag's card for a chosen item and runs that item's function from its button. SetItemID
 * remembers the id, which OnClickItemFunction later hands to the bag manager.
 */
#include "ui/screens/bag/ui_item_info_panel.h"

#include "core/items/item_bag_manager.h"
#include "engine/animation/animator.h"
#include "engine/templates/template_binder.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "foundation/tables/table_manager.h"
#include "foundation/text/localize.h"

namespace pallidora {

PALLIDORA_COMPONENT(UIItemInfoPanel);

void UIItemInfoPanel::Bind(TemplateBinder& bind) {
  bind("picture", icon);
  // The same element carries both the image and its animator, hence two handles under one name.
  bind("picture", ItemIconAnim);
  bind("itemName", itemName);
  bind("intro", intro);
  bind("useButton", useButton);
  bind.Action("OnClickItemFunction", &UIItemInfoPanel::OnClickItemFunction);
}

void UIItemInfoPanel::SetItemID(int id, const SpriteRef& sp) {
  using enum ItemFunctionType;
  const ItemTableData& item = Tables()._ItemTable.at(id);
  itemId = id;
  icon->SetSprite(sp);
  ItemIconAnim->Play("PopIn");
  itemName->SetText(ItemName(id));
  intro->SetText(Localize(item.IntroID));
  // Items with no function, and those of the two other kinds named here, get no use button.
  useButton->SetActive(item.FunctionType != None && item.FunctionType != Decomposition && item.FunctionType != ADSkip);
}

void UIItemInfoPanel::OnClickItemFunction() { ItemBagManager::Instance()->ExecuteItemFunction(itemId); }

}  // namespace pallidora
