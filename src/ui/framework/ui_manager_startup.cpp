/*
 * Runs the interface's part of startup: the loading mask and screen, the skip button of the
 * opening, and the panel that asks for agreement to the terms. ShowTermOfUse keeps a callback that
 * OnClickAgree runs once the consent is stored. CloseLoading starts the closing, and
 * DestroyLoadingAfterFade removes the object later.
 */
#include "core/startup/game_controller.h"
#include "engine/animation/animator.h"
#include "foundation/global_define.h"
#include "platform/platform.h"
#include "ui/framework/ui_loading.h"
#include "ui/framework/ui_manager.h"

namespace pallidora {

void UIManager::init() {
  setBlur(false);
  loadingMask->SetActive(true);
}

void UIManager::closeLoadingMask() {
  if (loadingMask) loadingMask->Get<Animator>().SetTrigger("FadeOut");
}

void UIManager::OpenLoading() {
  if (loading) loading->OpenUI();
}

void UIManager::CloseLoading() {
  if (!loading) return;
  loading->CloseUI();
  Run(DestroyLoadingAfterFade());
}

Sequence UIManager::DestroyLoadingAfterFade() {
  co_await Seconds(1.5f);
  // The handle is tested again, as the screen may have been destroyed by something else during the
  // wait.
  if (loading) loading->Object().Destroy();
}

bool UIManager::isLoadingOpened() const { return loading && loading->Object().IsActiveInHierarchy(); }

bool UIManager::isTermOfUseShown() const { return TermOfUse && TermOfUse->IsActiveInHierarchy(); }

void UIManager::ShowSkipButton() {
  if (SkipButton) SkipButton->SetActive(true);
}

void UIManager::RemoveSkipButton() {
  if (SkipButton) SkipButton->Destroy();
}

void UIManager::OnClickSkip() {
  // A tap that comes after the opening has ended neither emits the signal nor logs a skip.
  if (GameController::Instance()->CurrentGameState() != GameState::EGS_Opening) return;
  OpeningSkipped.Emit();
  Platform::Current().GetAnalytics().Log(AnalyticsEvent::OpeningSkip());
}

void UIManager::ShowTermOfUse(Action callback) {
  TermOfUseCallback = std::move(callback);
  TermOfUse->SetActive(true);
}

void UIManager::OnClickTermOfUse() {
  Platform::Current().GetUrlOpener().Open(Platform::Current().GetSettings().termsOfUseUrl);
}

void UIManager::OnClickPolicy() {
  Platform::Current().GetUrlOpener().Open(Platform::Current().GetSettings().privacyPolicyUrl);
}

void UIManager::OnClickAgree() {
  Preferences& preferences = Platform::Current().GetPreferences();
  preferences.SetInt(GlobalDefine::TermOfUseSaveName, 1);
  // Flushed before the callback goes on, so that the answer does not wait for a later write.
  preferences.Flush();
  TermOfUse->SetActive(false);
  TermOfUseCallback();
}

}  // namespace pallidora
