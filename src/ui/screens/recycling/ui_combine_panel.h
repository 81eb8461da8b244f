/*
 * Declares a panel that has to be told its book through UpdateUI, as OpenUI only resets the
 * layout.
 */
#pragma once

#include "engine/templates/template.h"
#include "ui/framework/basic_ui_controller.h"

namespace pallidora {

class Image;
class Label;

// Crafts the recipe of a single book.
class UICombinePanel final : public BasicUIController {
 public:
  bool OpenUI() override;
  void UpdateUI(int bookItemID);

  void Bind(TemplateBinder& bind) override;

 private:
  void OnClickConfirm();
  void SetLayoutState(bool isComposition);

  Template gradientPrefab;
  Handle<SceneObject> gradientArea, CompositionLayout, ProductLayout;
  Handle<Image> product;
  Handle<Label> Title, ProductTitle;
  // The chosen book; while it is 0, before UpdateUI has named one, OnClickConfirm does nothing.
  int itemID = 0;
};

}  // namespace pallidora
