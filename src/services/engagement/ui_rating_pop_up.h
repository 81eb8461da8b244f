#pragma once

#include "ui/framework/basic_ui_controller.h"

namespace pallidora {

// Asks the player to rate the game, until they have or have said never.
class UIRatingPopUp final : public BasicUIController {
 public:
  bool OpenUI() override;

  void Bind(TemplateBinder& bind) override;

 private:
  void onClickRate();
  void onClickLater() { CloseUI(); }
  void onClickNever();
  void onCloseUI() { CloseUI(); }
};

}  // namespace pallidora
