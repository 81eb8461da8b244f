/*
 * Finds the recipe behind a book, carries it out on the bag, and draws its materials as rows of
 * held and needed amounts. Both crafting panels share these functions, and each checks the amounts
 * itself before it calls Craft.
 */
#include "ui/screens/recycling/recipes.h"

#include "core/items/item_bag_manager.h"
#include "engine/templates/template_binder.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "foundation/image_loader.h"
#include "foundation/tables/table_manager.h"

namespace pallidora {

PALLIDORA_COMPONENT(UICombineObject);

const CombinationTableData& RecipeOfBook(int bookItemId) {
  // Two steps: the book's item row names a combination row, and that row is the recipe. The result
  // refers to the table's own row.
  return Tables()._CombinationTable.at(Tables()._ItemTable.at(bookItemId).CombinationTableID);
}

void Craft(const CombinationTableData& recipe) {
  for (const PlayerItem& material : recipe.CombinationList)
    ItemBagManager::Instance()->UpdateBag(material.id, -material.quantity);
  ItemBagManager::Instance()->UpdateBag(recipe.Product.id, recipe.Product.quantity);
}

void UICombineObject::List(const CombinationTableData& recipe, const Template& row, SceneObject& parent) {
  // Removes the rows of the recipe listed before, which would otherwise stay above the new ones.
  parent.DestroyChildren();
  for (const PlayerItem& material : recipe.CombinationList) {
    row.Instantiate(parent).Get<UICombineObject>().Init(material.id, material.quantity);
  }
}

void UICombineObject::Bind(TemplateBinder& bind) {
  bind("picture", image);
  bind("requirement", requirement);
}

void UICombineObject::Init(int itemId, int needed) {
  constexpr Color kLacking = Color::FromHex(0xffeb04);
  const int held = ItemBagManager::Instance()->CheckItemQuantity(itemId);
  image->SetSprite(ImageLoader::LoadItemImage(itemId));
  requirement->SetText(fmt::format("{}/{}", held, needed));
  // Holding exactly enough is not lacking: 3/3 keeps the default colour, 2/3 gets kLacking.
  requirement->SetColor(held < needed ? kLacking : Color{});
}

}  // namespace pallidora
