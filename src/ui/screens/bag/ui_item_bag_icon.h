#pragma once

#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"

namespace pallidora {

class Image;
class Label;

// One kind of item in the bag, with its count.
class UIItemBagIcon final : public Component {
 public:
  void SetItemID(int ID);
  void UpdateQuantity(int ID);
  void SetSelected(bool isSelected) { selection->SetActive(isSelected); }
  const SpriteRef& Picture() const;

  void Bind(TemplateBinder& bind) override;

 private:
  Handle<Image> icon;
  Handle<Label> quantity;
  Handle<SceneObject> selection;
};

}  // namespace pallidora
