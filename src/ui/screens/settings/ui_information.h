#pragma once

#include "ui/framework/basic_ui_controller.h"

namespace pallidora {

class UIPageView;

// The pages that teach the game: shown after the opening, and again from the settings.
class UIInformation final : public BasicUIController {
 public:
  bool OpenUI() override;
  // A new player is asked first, and the pages stay open meanwhile.
  bool CloseUI() override;

  void Bind(TemplateBinder& bind) override;

 private:
  void Update() override;
  void UpdateUI();
  void OnClickClose() { CloseUI(); }
  // The last page's button: reaching it already answers the question that an early close asks.
  void OnClickStart();
  void OnClickConfirmClose();

  Handle<UIPageView> pageview;
  float timeCounter = 0;
};

}  // namespace pallidora
