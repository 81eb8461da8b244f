/*
 * Refuses to open once HasRate is set or while the ending is the current normal UI, and returns
 * false without reaching the base class. Every button closes the popup.
 */
#include "services/engagement/ui_rating_pop_up.h"

#include "core/player/player.h"
#include "engine/templates/template_binder.h"
#include "ui/framework/ui_manager.h"

namespace pallidora {

PALLIDORA_COMPONENT(UIRatingPopUp);

void UIRatingPopUp::Bind(TemplateBinder& bind) {
  BasicUIController::Bind(bind);
  bind.Action("onClickRate", &UIRatingPopUp::onClickRate);
  bind.Action("onClickLater", &UIRatingPopUp::onClickLater);
  bind.Action("onClickNever", &UIRatingPopUp::onClickNever);
  bind.Action("onCloseUI", &UIRatingPopUp::onCloseUI);
}

bool UIRatingPopUp::OpenUI() {
  if (Player::Data().HasRate || UI().CurrentOpenedNormalUI == UITAG::Ending) return false;
  return BasicUIController::OpenUI();
}

void UIRatingPopUp::onClickRate() {
  UI().StartInAppReview();
  CloseUI();
}

// HasRate also records a refusal, so OpenUI turns down later requests as well.
void UIRatingPopUp::onClickNever() {
  Player::Data().HasRate = true;
  CloseUI();
}

}  // namespace pallidora
