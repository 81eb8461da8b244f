/*
 * Shows the teaching pages and decides what follows when they close. During gameplay, closing
 * leads back to the settings. Before gameplay the close button only asks a question, and the pages
 * end when it is confirmed. Both ways meet in OnClickConfirmClose, which tells the game controller
 * that the pages are done.
 */
#include "ui/screens/settings/ui_information.h"

#include "core/startup/game_controller.h"
#include "engine/scene/scene.h"
#include "engine/templates/template_binder.h"
#include "foundation/text/localize.h"
#include "platform/platform.h"
#include "ui/framework/text_pop_up.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_page_view.h"

namespace pallidora {
namespace {

constexpr int kPageCount = 11;
// Leaving the first page this soon counts as skipping.
constexpr float kSkipSeconds = 10;

}  // namespace

PALLIDORA_COMPONENT(UIInformation);

void UIInformation::Bind(TemplateBinder& bind) {
  BasicUIController::Bind(bind);
  bind("pageview", pageview);
  bind.Action("OnClickClose", &UIInformation::OnClickClose);
  bind.Action("OnClickStart", &UIInformation::OnClickStart);
}

bool UIInformation::OpenUI() {
  timeCounter = 0;
  BasicUIController::OpenUI();
  UpdateUI();
  return true;
}

void UIInformation::UpdateUI() {
  pageview->SetMaxPage(kPageCount);
  pageview->JumpToPage(0);
}

void UIInformation::Update() { timeCounter += FrameTime(); }

bool UIInformation::CloseUI() {
  // Closing the first page after 8 seconds is logged as a skip; after 12 seconds, or from a later
  // page, it is not. The log comes before the question, so it counts the attempt even if the
  // player then stays.
  if (timeCounter <= kSkipSeconds && pageview->CurrentPage() == 0) {
    Platform::Current().GetAnalytics().Log(AnalyticsEvent::InformationSkip());
  }
  if (!GameController::Instance()->IsInGameplay()) {
    AskQuestion(Localize(Text::AskCloseInformation), {this, &UIInformation::OnClickConfirmClose});
    return false;
  }
  // The settings come last, so that the HUD stays hidden behind them.
  OnClickConfirmClose();
  UI().Open(UITAG::Setting);
  return true;
}

void UIInformation::OnClickStart() {
  if (GameController::Instance()->IsInGameplay()) {
    CloseUI();
  } else {
    // Goes past CloseUI, and so past both the question and the skip log.
    OnClickConfirmClose();
  }
}

void UIInformation::OnClickConfirmClose() {
  // Calls the base version on purpose: this class's own CloseUI would ask the question again.
  BasicUIController::CloseUI();
  GameController::Instance()->AfterTutorialInfomation();
}

}  // namespace pallidora
