#pragma once

#include <string_view>

#include "ui/framework/basic_ui_controller.h"

namespace pallidora {

class Animator;
class Label;

// The message box, with one button or two.
class TextPopUp final : public BasicUIController {
 public:
  // On a box that is already shown, this replaces the text and the actions, which then never run.
  void show(std::string_view text, Action yes, Action no, bool autoClose, bool OneOption, bool backgroundClose);
  bool CloseUI() override;

  void Bind(TemplateBinder& bind) override;

 private:
  void yesActionFunc() { Answer(yesAction); }
  void noActionFunc() { Answer(noAction); }
  void OnClickBackground();
  void Answer(const Action& action);

  Handle<Label> content;
  Handle<Animator> TextPopUpAnimator;
  Action yesAction, noAction;
  bool AutoClose = true;
  bool backgroundClose = true;
};

// The two usual boxes. Each closes on an answer and on a tap beside it.
void ShowMessage(std::string_view text);
void AskQuestion(std::string_view text, Action yes);

}  // namespace pallidora
