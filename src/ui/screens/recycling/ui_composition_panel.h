/*
 * Declares the crafting tab as a component inside another panel: its owner calls Init to rebuild
 * the list, and may then choose a book with OnClickCombineBook.
 */
#pragma once

#include <map>

#include "engine/scene/component.h"
#include "engine/templates/template.h"

namespace pallidora {

class Image;
class Label;
class UIPageView;

// The crafting tab: every recipe book, and the materials of the chosen one.
class UICompositionPanel final : public Component {
 public:
  void Init();
  void OnClickCombineBook(int itemID);

  void Bind(TemplateBinder& bind) override;

 private:
  static constexpr int IconPerPage = 12;

  void AddBook(int itemID, int page);
  void OnClickConfirm();
  void CheckProduct(int productID);

  Handle<UIPageView> pageview;
  Handle<SceneObject> MaterialGrid, RecipeLayout, Prompt, ProductLayout;
  Handle<Label> RightTitle, productTitle;
  Handle<Image> preview, product;
  Template ItemPrefab, MaterialPrefab;
  // Entries on the pages by book id, used to move the selection mark.
  std::map<int, Handle<SceneObject>> books;
  // The chosen book, or 0 for none.
  int compositionItemID = 0;
};

}  // namespace pallidora
