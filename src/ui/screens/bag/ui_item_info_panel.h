/*
 * Declares the card that shows one item at a time and remembers which one it is.
 */
#pragma once

#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"

namespace pallidora {

class Animator;
class Image;
class Label;

// The bag's card on the chosen item.
class UIItemInfoPanel final : public Component {
 public:
  void SetItemID(int id, const SpriteRef& sp);
  // The id outlives the card's closing, so a hidden card must not count as showing it.
  bool IsShowing(int id) const { return Object().IsActive() && id == itemId; }

  void Bind(TemplateBinder& bind) override;

 private:
  void OnClickItemFunction();

  Handle<Image> icon;
  Handle<Animator> ItemIconAnim;
  Handle<Label> itemName, intro;
  Handle<SceneObject> useButton;
  int itemId = 0;
};

}  // namespace pallidora
