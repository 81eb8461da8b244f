#pragma once

#include "core/startup/startup_presenter.h"

namespace pallidora {

// Shows the way from launch to play on the screen.
class ScreenStartupPresenter final : public StartupPresenter {
 public:
  void SetUpInterface() override;
  void ShowTermOfUse(Action agreed) override;
  void AskLoadFromCloud(Action yes, Action no) override;
  void CloseLoadingMask() override;
  void OpenLoading() override;
  void CloseLoading() override;

  bool CloseTopPanel() override;
};

}  // namespace pallidora
