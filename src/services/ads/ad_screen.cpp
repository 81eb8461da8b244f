/*
 * Shows clips and the consent form for the platform, with which it is registered as presenter from
 * OnCreate to OnDestroy. ShowClip keeps a callback for closing early, which the close button or
 * the back key uses up. A consent request waits in answerConsent until Update finds a quiet
 * moment, and the player's choice then consumes it.
 */
#include "services/ads/ad_screen.h"

#include <cmath>

#include "core/startup/game_controller.h"
#include "engine/templates/template_binder.h"
#include "engine/widgets/label.h"
#include "engine/widgets/progress_bar.h"
#include "platform/platform.h"
#include "ui/framework/ui_manager.h"

namespace pallidora {
namespace {

bool IsQuietMoment() {
  const GameController& game = *GameController::Instance();
  return game.IsInGameplay() && game.CurrentControlState() == ControlState::ECS_None &&
         UI().CurrentOpenedPopup == UITAG::None && !UI().isLoadingOpened();
}

}  // namespace

PALLIDORA_COMPONENT(AdScreen);

void AdScreen::Bind(TemplateBinder& bind) {
  bind("theatre", theatre);
  bind("stage", stage);
  bind("progress", progress);
  bind("secondsLeft", secondsLeft);
  bind("consentForm", consentForm);
  bind.Required("clips", clips);
  bind.Action("OnClickClose", &AdScreen::OnClickClose);
  bind.Action("OnClickConsent", &AdScreen::OnClickConsent);
}

void AdScreen::OnCreate() { Platform::Current().SetAdPresenter(this); }

void AdScreen::OnDestroy() { Platform::Current().SetAdPresenter(nullptr); }

void AdScreen::ShowClip(const AdClip& clip, std::function<void()> closeEarly) {
  closeClip = std::move(closeEarly);
  theatre->SetActive(true);
  // Numbers wrap around: with three clips, number 7 shows the one at index 1. The list must not be
  // empty, as the remainder would divide by zero.
  clips[clip.number % clips.size()].Instantiate(*stage);
  UpdateClip(clip);
}

void AdScreen::UpdateClip(const AdClip& clip) {
  progress->SetProgress(clip.elapsed / clip.duration);
  // Rounded up, so 0.2 seconds left still reads 1 and 0 appears only at the end.
  secondsLeft->SetNumber(std::lround(std::ceil(clip.duration - clip.elapsed)));
}

void AdScreen::HideClip() {
  stage->DestroyChildren();
  theatre->SetActive(false);
}

void AdScreen::OnClickClose() {
  // Emptied before the call, so a second click does nothing. The theatre stays up until HideClip.
  if (const auto close = std::exchange(closeClip, nullptr)) close();
}

void AdScreen::Update() {
  // Once answered, the callback is null and the form is not opened again.
  if (answerConsent && IsQuietMoment()) consentForm->SetActive(true);
}

void AdScreen::OnClickConsent(bool agreed) {
  consentForm->SetActive(false);
  if (const auto answer = std::exchange(answerConsent, nullptr)) answer(agreed);
}

// True while a clip or the form is up. Back closes a clip as the button does, but leaves the form
// open, since that needs a yes or no.
bool AdScreen::TakeBackKey() {
  if (!theatre->IsActive()) return consentForm->IsActive();
  OnClickClose();
  return true;
}

}  // namespace pallidora
