/*
 * Fills one cell of the bag from an item id. The cell does not keep the id, so UpdateQuantity
 * takes it again, and can be called alone when just the count has changed. Picture lends out the
 * loaded sprite for the info card.
 */
#include "ui/screens/bag/ui_item_bag_icon.h"

#include "core/items/item_bag_manager.h"
#include "engine/templates/template_binder.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "foundation/image_loader.h"

namespace pallidora {

PALLIDORA_COMPONENT(UIItemBagIcon);

void UIItemBagIcon::Bind(TemplateBinder& bind) {
  bind("icon", icon);
  bind("quantity", quantity);
  bind("selection", selection);
}

void UIItemBagIcon::SetItemID(int ID) {
  Object().SetName(fmt::format("item{}", ID));
  icon->SetSprite(ImageLoader::LoadItemImage(ID));
  UpdateQuantity(ID);
}

void UIItemBagIcon::UpdateQuantity(int ID) {
  quantity->SetText(fmt::format("x{}", ItemBagManager::Instance()->CheckItemQuantity(ID)));
}

const SpriteRef& UIItemBagIcon::Picture() const { return icon->GetSprite(); }

}  // namespace pallidora
