/*
 * Shows one book's recipe and crafts it, switching between a recipe layout and a product layout.
 * UpdateUI chooses the book and fills both layouts; OnClickConfirm checks the bag, crafts and
 * turns to the product, and confirming the product turns back.
 */
#include "ui/screens/recycling/ui_combine_panel.h"

#include "core/items/item_bag_manager.h"
#include "engine/templates/template_binder.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "foundation/image_loader.h"
#include "foundation/tables/item_rows.h"
#include "foundation/text/localize.h"
#include "ui/screens/recycling/recipes.h"

namespace pallidora {

PALLIDORA_COMPONENT(UICombinePanel);

void UICombinePanel::Bind(TemplateBinder& bind) {
  BasicUIController::Bind(bind);
  bind("gradientPrefab", gradientPrefab);
  bind("gradientArea", gradientArea);
  bind("CompositionLayout", CompositionLayout);
  bind("ProductLayout", ProductLayout);
  bind("product", product);
  bind("Title", Title);
  bind("productTitle", ProductTitle);
  bind.Action("OnClickConfirm", &UICombinePanel::OnClickConfirm);
  bind.Action("OnClickConfirmProduct", [this] { SetLayoutState(true); });
}

bool UICombinePanel::OpenUI() {
  // Starts on the recipe even if the panel was last left on the product.
  SetLayoutState(true);
  return BasicUIController::OpenUI();
}

void UICombinePanel::SetLayoutState(bool isComposition) {
  CompositionLayout->SetActive(isComposition);
  ProductLayout->SetActive(!isComposition);
}

void UICombinePanel::UpdateUI(int bookItemID) {
  itemID = bookItemID;
  const CombinationTableData& recipe = RecipeOfBook(itemID);
  UICombineObject::List(recipe, gradientPrefab, *gradientArea);
  Title->SetText(Localize(Text::CraftProductTitle, ItemName(recipe.Product.id)));
  product->SetSprite(ImageLoader::LoadItemImage(recipe.Product.id));
  ProductTitle->SetText(Localize(Text::YouGot, ItemName(recipe.Product.id)));
}

void UICombinePanel::OnClickConfirm() {
  if (itemID == 0) return;
  ItemBagManager& bag = *ItemBagManager::Instance();
  const CombinationTableData& recipe = RecipeOfBook(itemID);
  // Checks every material before any is taken. With 2 and 5 needed but 2 and 4 held, the second
  // stops the craft, is reported as short, and the bag stays untouched.
  for (const PlayerItem& material : recipe.CombinationList) {
    if (bag.CheckItemQuantity(material.id) < material.quantity) return bag.ItemNotEnough(material.id);
  }
  Craft(recipe);
  // Lists the materials again, as the craft has just lowered the held amounts.
  UpdateUI(itemID);
  SetLayoutState(false);
}

}  // namespace pallidora
