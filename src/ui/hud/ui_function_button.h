#pragma once

#include "core/startup/game_controller.h"
#include "ui/framework/basic_ui_controller.h"

namespace pallidora {

class Animator;
class Label;

// The rain button. It also puts down any other map tool, and its bubble says what the tool in hand is waiting for.
class UIFunctionButton final : public BasicUIController {
 public:
  // Takes away what a map tool shows. The mode is the caller's to change.
  void CloseWatering();
  void HideButton(bool isHide);
  // What a tap on the button does with a map tool in hand, for the Back key. False when there is no tool to put down
  // or the button is out of sight.
  bool PutToolAway();

  void Bind(TemplateBinder& bind) override;

 private:
  void OnCreate() override;
  void Update() override;
  void DrawHint();
  void ShowRainMode(bool isOn);
  void onClickWatering();

  ControlState CurrentHintState = ControlState::ECS_None;
  Handle<Animator> rainButtonAnimator, FunctionButtonAnimator;
  Handle<SceneObject> functionHintImage, RainStateCover;
  Handle<Label> functionHintText;
};

}  // namespace pallidora
