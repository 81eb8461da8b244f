#include "app/screen_startup_presenter.h"

#include "app/opening_manager.h"
#include "core/startup/game_controller.h"
#include "events/campaigns/merge/merge_event_manager.h"
#include "foundation/text/localize.h"
#include "map/cloud/cloud_manager.h"
#include "map/decorations/decoration_view_manager.h"
#include "ui/framework/text_pop_up.h"
#include "ui/framework/ui_manager.h"
#include "ui/hud/hud.h"

namespace pallidora {
namespace {

// Where the guide drifts to while the player reads the information pages.
constexpr Vec3 kCloudWaitingPlace{2.67f, 3.05f, CloudManager::kDepth};
constexpr float kCloudDriftSeconds = 16;

}  // namespace

void ScreenStartupPresenter::SetUpInterface() { UI().init(); }

void ScreenStartupPresenter::ShowNotice(const std::string& text, Action read) {
  UI().GetUIController<TextPopUp>(UITAG::TextPopUp).show(text, std::move(read), {}, true, true, false);
}

void ScreenStartupPresenter::ShowTermOfUse(Action agreed) { UI().ShowTermOfUse(std::move(agreed)); }

void ScreenStartupPresenter::AskLoadFromCloud(Action yes, Action no) {
  UI().GetUIController<TextPopUp>(UITAG::TextPopUp)
      .show(Localize(Text::AskLoadCloudSave), std::move(yes), std::move(no), true, false, false);
}

void ScreenStartupPresenter::CloseLoadingMask() { UI().closeLoadingMask(); }

void ScreenStartupPresenter::OpenLoading() { UI().OpenLoading(); }

void ScreenStartupPresenter::CloseLoading() {
  if (UI().isLoadingOpened()) UI().CloseLoading();
}

void ScreenStartupPresenter::PlayOpening() {
  opening = Template("Opening/Opening").Instantiate(UI().Object()).Get<OpeningManager>();
  opening->Object().SetAsFirstSibling();
  opening->PlayOpening();
}

bool ScreenStartupPresenter::IsOpeningOver() const { return opening && opening->isFadeOutEnd; }

void ScreenStartupPresenter::DestroyOpening() {
  if (opening) std::exchange(opening, {})->DestroyOpening();
}

void ScreenStartupPresenter::ShowInformation() {
  CloudManager::Instance()->SetFaceVisible(false);
  CloudManager::Instance()->MoveTo(kCloudWaitingPlace, kCloudDriftSeconds, true);
  UI().Open(UITAG::UIInformation);
}

void ScreenStartupPresenter::ShowHomeAfterInformation() {
  CloudManager::Instance()->SetFaceVisible(true);
  CloudManager::Instance()->SetEmotion(CloudEmotion::Normal);
  Hud::Open();
}

void ScreenStartupPresenter::CreateMergeEventManager(int eventControlId) {
  Template("EventManager/MergeEventManager")
      .Instantiate(Scene::Current().Root())
      .Get<MergeEventManager>()
      .Init(eventControlId);
}

void ScreenStartupPresenter::ShowPlanet() {
  UI().RemoveSkipButton();
  Hud::EnterPlay();
}

void ScreenStartupPresenter::SetMoaiView(bool isShown) { DecorationViewManager::Instance()->SetMoaiView(isShown); }

void ScreenStartupPresenter::ShowHomeMenu() { Hud::HomeScreen().SetMenuVisible(true); }

bool ScreenStartupPresenter::CloseTopPanel() {
  // Start-up waits for the answer about the cloud save, and for the player to read what it tells, so those boxes
  // outlast the Back key.
  const GameState state = GameController::Instance()->CurrentGameState();
  if (state == GameState::EGS_Init || state == GameState::EGS_Auth || state == GameState::EGS_LoadCloud)
    return UI().IsShown(UITAG::TextPopUp);
  if (UI().CloseTopmost()) return true;

  // The map's own two panels hold no slot, but can hide the rain button, which is the other way out.
  const bool wasShown = UI().IsShown(UITAG::DecorationPanel) || UI().IsShown(UITAG::GroundInfo);
  if (UI().IsShown(UITAG::DecorationPanel)) DecorationViewManager::Instance()->OnCancleSetDecoration();
  UI().CloseIfShown(UITAG::DecorationPanel);
  UI().CloseIfShown(UITAG::GroundInfo);
  // With a map tool in hand, Back puts it down rather than quitting.
  return wasShown || Hud::RainButton().PutToolAway();
}

}  // namespace pallidora
