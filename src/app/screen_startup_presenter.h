/*
 * Lets the start-up rules drive the interface, the guide and the opening film through
 * StartupPresenter alone. The one thing kept between calls is the handle to the film.
 */
#pragma once

#include "core/startup/startup_presenter.h"

namespace pallidora {

class OpeningManager;

// Shows the way from launch to play on the screen.
class ScreenStartupPresenter final : public StartupPresenter {
 public:
  void SetUpInterface() override;
  void ShowNotice(const std::string& text, Action read) override;
  void ShowTermOfUse(Action agreed) override;
  void AskLoadFromCloud(Action yes, Action no) override;
  void CloseLoadingMask() override;
  void OpenLoading() override;
  void CloseLoading() override;

  void PlayOpening() override;
  // False before PlayOpening and again after DestroyOpening, so it has to be asked in between.
  bool IsOpeningOver() const override;
  void DestroyOpening() override;
  void ShowInformation() override;
  void ShowHomeAfterInformation() override;

  void CreateMergeEventManager(int eventControlId) override;
  void ShowPlanet() override;
  void SetMoaiView(bool isShown) override;
  void ShowHomeMenu() override;

  // True means that Back needs no further answer, even when a start-up box merely stays open.
  bool CloseTopPanel() override;

 private:
  // Filled by PlayOpening and emptied by DestroyOpening, which makes a second DestroyOpening do
  // nothing.
  Handle<OpeningManager> opening;
};

}  // namespace pallidora
