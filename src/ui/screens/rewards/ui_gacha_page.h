#pragma once

#include <vector>

#include "engine/templates/template.h"
#include "ui/framework/basic_ui_controller.h"

namespace pallidora {

class Image;
class Label;
class ScrollView;
struct PlayerItem;

// One prize of a draw.
class GachaPageComponent final : public Component {
 public:
  void Init(int id, int quantity);

  void Bind(TemplateBinder& bind) override;

 private:
  Handle<Label> Title, Quantity;
  Handle<Image> Icon;
};

// The result of a draw: a gift that opens on a tap, and then the prizes that were in it.
class UIGachaPage final : public BasicUIController {
 public:
  void Init(const Template& GiftPrefab, const std::vector<PlayerItem>& resultItems);

  void Bind(TemplateBinder& bind) override;

 private:
  void OnClickGift() { Run(Unwrap()); }
  void OnClickConfirm();
  Sequence Unwrap();

  Template ResultPagePrefab;
  Handle<SceneObject> GiftAnchor, ResultItemAnchor, giftObject;
  Handle<ScrollView> scorllView;
};

}  // namespace pallidora
