/*
 * Shows one reusable message box and routes its buttons to the caller's actions. A call to show
 * opens the box if needed, stores the actions and picks the layout through an animator trigger. A
 * button then runs its action through Answer, while a tap on the background can only close the
 * box.
 */
#include "ui/framework/text_pop_up.h"

#include "engine/animation/animator.h"
#include "engine/templates/template_binder.h"
#include "engine/widgets/label.h"
#include "ui/framework/ui_manager.h"

namespace pallidora {

PALLIDORA_COMPONENT(TextPopUp);

void TextPopUp::Bind(TemplateBinder& bind) {
  BasicUIController::Bind(bind);
  bind("content", content);
  bind("buttons", TextPopUpAnimator);
  bind.Action("yesActionFunc", &TextPopUp::yesActionFunc);
  bind.Action("noActionFunc", &TextPopUp::noActionFunc);
  bind.Action("OnClickBackground", &TextPopUp::OnClickBackground);
}

void TextPopUp::show(std::string_view text, Action yes, Action no, bool autoClose, bool OneOption,
                     bool backgroundClose) {
  if (!IsShown()) OpenUI();
  content->SetText(text);
  yesAction = std::move(yes);
  noAction = std::move(no);
  AutoClose = autoClose;
  this->backgroundClose = backgroundClose;
  // The other layout's trigger is cleared first, so one left pending by an earlier call can't
  // compete with this one.
  TextPopUpAnimator->ResetTrigger(OneOption ? "Two" : "One");
  TextPopUpAnimator->SetTrigger(OneOption ? "One" : "Two");
}

bool TextPopUp::CloseUI() {
  yesAction = noAction = nullptr;
  return BasicUIController::CloseUI();
}

void TextPopUp::Answer(const Action& action) {
  // The action has to run before CloseUI, which empties the very member that this reference points
  // to.
  action();
  if (AutoClose) CloseUI();  // Read only now: the action may have shown another message.
}

void TextPopUp::OnClickBackground() {
  if (backgroundClose) CloseUI();
}

// Shows at once, even over a message still being read; UIManager::PushMessage waits for its turn
// instead.
void ShowMessage(std::string_view text) {
  UI().GetUIController<TextPopUp>(UITAG::TextPopUp).show(text, {}, {}, true, true, true);
}

void AskQuestion(std::string_view text, Action yes) {
  UI().GetUIController<TextPopUp>(UITAG::TextPopUp).show(text, std::move(yes), {}, true, false, true);
}

}  // namespace pallidora
