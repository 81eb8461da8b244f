#pragma once

#include <string>

#include "engine/base/signal.h"

namespace pallidora {

// What the player sees on the way from launch to play. The defaults show nothing and agree to everything.
class StartupPresenter {
 public:
  virtual ~StartupPresenter() = default;

  virtual void SetUpInterface() {}
  // Something that the player must read before start-up goes on. `read` is to be called once they have.
  virtual void ShowNotice(const std::string& text, Action read);
  virtual void ShowTermOfUse(Action agreed) { agreed(); }
  virtual void AskLoadFromCloud(Action yes, Action /*no*/) { yes(); }
  virtual void CloseLoadingMask() {}
  virtual void OpenLoading() {}
  virtual void CloseLoading() {}

  virtual void PlayOpening() {}
  // Asked every frame of the opening.
  virtual bool IsOpeningOver() const { return true; }
  // Also called when there is no opening left to destroy.
  virtual void DestroyOpening() {}
  // The pages that follow the opening. GameController::AfterTutorialInfomation is to be called when they close.
  virtual void ShowInformation();
  // The guide and the HUD, once the pages have closed.
  virtual void ShowHomeAfterInformation() {}

  // The steps of entering gameplay, in their order.
  virtual void CreateMergeEventManager(int /*eventControlId*/) {}
  virtual void ShowPlanet() {}
  virtual void SetMoaiView(bool /*isShown*/) {}
  virtual void ShowHomeMenu() {}

  // Closes the open popup, or else the open panel. False when neither is open.
  virtual bool CloseTopPanel() { return false; }
};

}  // namespace pallidora
