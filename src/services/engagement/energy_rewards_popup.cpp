#include "engine/templates/template_binder.h"
#include "platform/platform.h"
#include "ui/framework/basic_ui_controller.h"

namespace pallidora {
namespace {

// A reminder of where energy comes from. Nothing opens it at present, and either button only closes it.
class EnergyRewardsPopup final : public BasicUIController {
 public:
  void Bind(TemplateBinder& bind) override {
    BasicUIController::Bind(bind);
    bind.Action("OnClickConfirm", &EnergyRewardsPopup::OnClickConfirm);
  }

 private:
  void OnClickConfirm() {
    Platform::Current().GetAnalytics().Log(AnalyticsEvent::RewardedAdClick("Energy rewards"));
    CloseUI();
  }
};

}  // namespace

PALLIDORA_COMPONENT(EnergyRewardsPopup);

}  // namespace pallidora
