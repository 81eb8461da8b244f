/*
 * Drives the button that starts and ends rain mode and puts down other map tools. The mode itself
 * lives in GameController: taps change it, and Update compares it each frame with CurrentHintState
 * to redraw the hint, so changes made elsewhere show as well. ShowRainMode switches the colliders,
 * grid and cover together, and CloseWatering undoes them without touching the mode.
 */
#include "ui/hud/ui_function_button.h"

#include "engine/animation/animator.h"
#include "engine/templates/template_binder.h"
#include "engine/widgets/label.h"
#include "foundation/text/localize.h"
#include "map/creatures/monster_view_manager.h"
#include "map/decorations/decoration_view_manager.h"
#include "map/map_tools.h"
#include "ui/framework/ui_manager.h"

namespace pallidora {
namespace {

using enum ControlState;

struct ToolHint {
  ControlState tool;
  int text;
};

// In a mode that is not listed, the button keeps its face.
constexpr ToolHint kToolHints[] = {
    {ECS_None, Text::None},
    {ECS_ControlRain, Text::RainHint},
    {ECS_ControlMeteor, Text::MeteorHint},
    {ECS_ControlCleaner, Text::CleanerHint},
    {ECS_ControlStoreDNA, Text::StoreDnaHint},
    {ECS_Poison, Text::PoisonHint},
    {ECS_DecorationObject, Text::DecorationHint},
    {ECS_RecoverAnimal, Text::RecoverHint},
    {ECS_SearchMonster, Text::SearchHint},
    {ECS_CombineGound, Text::None},
};

}  // namespace

PALLIDORA_COMPONENT(UIFunctionButton);

void UIFunctionButton::Bind(TemplateBinder& bind) {
  BasicUIController::Bind(bind);
  bind("rain", rainButtonAnimator);
  bind("content", FunctionButtonAnimator);
  bind("hint", functionHintImage);
  bind("hintText", functionHintText);
  bind("RainStateCover", RainStateCover);
  bind.Action("onClickWatering", &UIFunctionButton::onClickWatering);
}

void UIFunctionButton::OnCreate() {
  GameController::Instance()->WateringInterrupted.Connect(this, &UIFunctionButton::CloseWatering);
}

void UIFunctionButton::HideButton(bool isHide) { FunctionButtonAnimator->SetBool("Hide", isHide); }

void UIFunctionButton::onClickWatering() {
  GameController& game = *GameController::Instance();
  const ControlState tool = game.CurrentControlState();
  if (tool == ECS_None) {
    game.SetCurrentControlState(ECS_ControlRain);
    return ShowRainMode(true);
  }
  game.SetCurrentControlState(ECS_None);
  CloseWatering();
  // Starting rain here hides no part of the HUD, so only the other tools need the parts shown
  // again.
  if (tool != ECS_ControlRain) UI().HideHomeScreen(false, false, false);
}

bool UIFunctionButton::PutToolAway() {
  if (GameController::Instance()->CurrentControlState() == ECS_None) return false;
  // The Hide flag is checked as well, since HideButton hides the content through the animator and
  // does not close the panel.
  if (!IsShown() || FunctionButtonAnimator->GetBool("Hide")) return false;
  onClickWatering();
  return true;
}

void UIFunctionButton::CloseWatering() {
  UI().CloseIfShown(UITAG::GroundInfo);
  ShowRainMode(false);
}

// In rain mode, taps pass through whatever stands on the tiles.
void UIFunctionButton::ShowRainMode(bool isOn) {
  MonsterViewManager::Instance()->SetMonsterTouchColliderEnable(!isOn);
  DecorationViewManager::Instance()->EditDecorationCollider(!isOn);
  ShowGrid(isOn);
  RainStateCover->SetActive(isOn);
}

void UIFunctionButton::Update() {
  const ControlState tool = GameController::Instance()->CurrentControlState();
  // The old mode is swapped out in the same step, so the hint is drawn once per change and not
  // every frame.
  if (std::exchange(CurrentHintState, tool) != tool) DrawHint();
}

void UIFunctionButton::DrawHint() {
  const ToolHint* hint = std::ranges::find(kToolHints, CurrentHintState, &ToolHint::tool);
  const bool isListed = hint != std::end(kToolHints);
  functionHintImage->SetActive(isListed && hint->text != Text::None);
  // The bubble is already hidden at this point, but the animator flags stay as the last listed
  // mode left them.
  if (!isListed) return;
  functionHintText->SetText(Localize(hint->text));
  rainButtonAnimator->SetBool("Raining", hint->tool == ECS_ControlRain);
  // Rain sets Raining alone, a meteor sets Close alone, and ECS_None sets neither.
  // ECS_CombineGound has no hint text but still sets Close.
  rainButtonAnimator->SetBool("Close", hint->tool != ECS_ControlRain && hint->tool != ECS_None);
}

}  // namespace pallidora
