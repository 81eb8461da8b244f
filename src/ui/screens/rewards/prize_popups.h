#pragma once

#include "ui/framework/basic_ui_controller.h"

namespace pallidora {

class Image;
class Label;
struct PlayerItem;

// What the player has caught in the sky.
class UIItemGetPopup final : public BasicUIController {
 public:
  void Show(const PlayerItem& item);

  void Bind(TemplateBinder& bind) override;

 private:
  Handle<Image> Icon;
  Handle<Label> RewardCount;
};

// What was in the hurricane's gift.
class UIBoxRewardPopup final : public BasicUIController {
 public:
  void Show(int itemID, int quantity);

  void Bind(TemplateBinder& bind) override;

 private:
  Handle<Image> Icon;
  Handle<Label> Quantity;
};

}  // namespace pallidora
