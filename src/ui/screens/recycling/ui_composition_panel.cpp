/*
 * Lists the recipe books in pages, shows the materials of the one tapped, and crafts it. Init is
 * the resting state, with no book chosen and the prompt visible; OnClickCombineBook moves on to
 * the recipe, and OnClickConfirm crafts, goes back through Init and then shows the product.
 * Closing the product runs Init once more.
 */
#include "ui/screens/recycling/ui_composition_panel.h"

#include "core/items/item_bag_manager.h"
#include "engine/templates/template_binder.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "foundation/image_loader.h"
#include "foundation/tables/table_manager.h"
#include "foundation/text/localize.h"
#include "ui/framework/text_pop_up.h"
#include "ui/framework/ui_page_view.h"
#include "ui/screens/recycling/recipes.h"

namespace pallidora {
namespace {

bool CanBeMade(int book) { return ItemBagManager::Instance()->CheckCompositionAvailable(book); }

// First those that are held and can be made now, then the others that are held, then the rest.
std::vector<int> BooksInOrder() {
  std::vector<int> books;
  for (const ItemTableData* book : Tables().GetItemByType(ItemFunctionType::CombinationBook)) books.push_back(book->id);
  // Sorts by rank: 0 for held and makeable, 1 for held only, 2 for not held, whatever its
  // materials. The sort is stable, so books of equal rank keep the order in which the tables gave
  // them.
  std::ranges::stable_sort(books, {}, [](int book) {
    return ItemBagManager::Instance()->CheckItemQuantity(book) <= 0 ? 2 : CanBeMade(book) ? 0 : 1;
  });
  return books;
}

}  // namespace

PALLIDORA_COMPONENT(UICompositionPanel);

void UICompositionPanel::Bind(TemplateBinder& bind) {
  bind("pageview", pageview);
  bind("MaterialGrid", MaterialGrid);
  bind("RecipeLayout", RecipeLayout);
  bind("Prompt", Prompt);
  bind("ProductLayout", ProductLayout);
  bind("RightTitle", RightTitle);
  bind("productTitle", productTitle);
  bind("preview", preview);
  bind("product", product);
  bind("ItemPrefab", ItemPrefab);
  bind("MaterialPrefab", MaterialPrefab);
  bind.Action("OnClickConfirm", &UICompositionPanel::OnClickConfirm);
  bind.Action("OnClickCloseProductLayout", &UICompositionPanel::Init);
}

void UICompositionPanel::Init() {
  compositionItemID = 0;
  ProductLayout->SetActive(false);
  RecipeLayout->SetActive(false);
  Prompt->SetActive(true);

  const std::vector<int> order = BooksInOrder();
  // The old handles go before AddBook fills the map with the new entries.
  books.clear();
  pageview->SetMaxPage(0);
  // Rounds up: 12 books need 23 / 12 = 1 page, 13 need 24 / 12 = 2.
  pageview->SetMaxPage((std::ssize(order) + IconPerPage - 1) / IconPerPage);
  pageview->JumpToPage(0);
  for (int i = 0; i < std::ssize(order); ++i) AddBook(order[i], i / IconPerPage);
}

void UICompositionPanel::AddBook(int itemID, int page) {
  SceneObject& book = ItemPrefab.Instantiate(pageview->Page(page));
  book.SetName(fmt::format("book{}", itemID));
  Image& icon = *book.FindInChildren<Image>();
  icon.SetSprite(ImageLoader::LoadItemImage(itemID));
  // The tint follows CanBeMade alone, so books that cannot be made now are dimmed but can still be
  // tapped to see their recipe.
  icon.SetTint(Color::Grey(CanBeMade(itemID) ? 1 : 0.5f));
  book.Get<Button>().Clicked.Connect(this, [this, itemID] { OnClickCombineBook(itemID); });
  books[itemID] = book;
}

void UICompositionPanel::OnClickCombineBook(int itemID) {
  compositionItemID = itemID;
  const CombinationTableData& recipe = RecipeOfBook(itemID);
  UICombineObject::List(recipe, MaterialPrefab, *MaterialGrid);
  RightTitle->SetText(ItemName(itemID));
  preview->SetSprite(ImageLoader::LoadItemImage(recipe.Product.id));
  RecipeLayout->SetActive(true);
  ProductLayout->SetActive(false);
  Prompt->SetActive(false);
  for (const auto& [id, book] : books) {
    book->Find("selection")->SetActive(id == itemID);
    // The book's parent is the page that AddBook put it on, so the parent's place among its
    // siblings is the page number. This matters when the choice comes from outside, as the book
    // may be on another page. A book that is not listed still shows its recipe, without a mark or
    // a page move.
    if (id == itemID) pageview->MoveToPage(book->Parent()->SiblingIndex());
  }
}

void UICompositionPanel::OnClickConfirm() {
  // Init resets the choice to 0 after a craft, so another confirm does nothing until a book is
  // chosen again.
  if (compositionItemID == 0) return;
  if (!CanBeMade(compositionItemID)) return ShowMessage(Localize(Text::NotEnoughMaterials));
  const CombinationTableData& recipe = RecipeOfBook(compositionItemID);
  Craft(recipe);
  // Has to run before CheckProduct, because it hides the product layout and shows the prompt,
  // which CheckProduct then reverses. The recipe is a reference into the tables, so clearing the
  // choice does not affect it.
  Init();
  CheckProduct(recipe.Product.id);
}

void UICompositionPanel::CheckProduct(int productID) {
  product->SetSprite(ImageLoader::LoadItemImage(productID));
  productTitle->SetText(Localize(Text::YouGot, ItemName(productID)));
  ProductLayout->SetActive(true);
  Prompt->SetActive(false);
}

}  // namespace pallidora
