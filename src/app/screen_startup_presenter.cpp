#include "app/screen_startup_presenter.h"

#include "foundation/text/localize.h"
#include "ui/framework/text_pop_up.h"
#include "ui/framework/ui_manager.h"

namespace pallidora {

void ScreenStartupPresenter::SetUpInterface() { UI().init(); }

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

bool ScreenStartupPresenter::CloseTopPanel() { return UI().CloseTopmost(); }

}  // namespace pallidora
