/*
 * Shows the player's list of finished visits one entry at a time. Opening the window takes the
 * first entry and each click on close takes the next, until an empty list lets the window close.
 */
#include "core/player/player.h"
#include "engine/templates/template_binder.h"
#include "ui/framework/basic_ui_controller.h"

namespace pallidora {
namespace {

// Tells, one after another, what the finished visits have left behind.
class UIShipEventResultLayout final : public BasicUIController {
 public:
  // With nothing to tell, the base class is not reached and the result is false.
  bool OpenUI() override { return ShowNextResult() && BasicUIController::OpenUI(); }

  void Bind(TemplateBinder& bind) override {
    BasicUIController::Bind(bind);
    bind("TourGroupView", TourGroupView);
    bind("ApeView", ApeView);
    bind("HunterView", HunterView);
    bind("BulldozerView", BulldozerView);
    bind.Action("OnClickClose", &UIShipEventResultLayout::OnClickClose);
  }

 private:
  void OnClickClose() {
    if (!ShowNextResult()) CloseUI();
  }

  bool ShowNextResult() {
    // A reference, because the erase below must shorten the player's own list; on a copy the same
    // result would come up again and again.
    std::vector<IslandEventType>& results = Player::Instance()->_EventManager.ResultList;
    if (results.empty()) return false;
    SetResultView(results.front());
    results.erase(results.begin());
    return true;
  }

  // A kind without a view here, such as the hotel, hides all four.
  void SetResultView(IslandEventType kind) {
    TourGroupView->SetActive(kind == IslandEventType::TourGroup);
    ApeView->SetActive(kind == IslandEventType::Ape);
    HunterView->SetActive(kind == IslandEventType::MonsterHunter);
    BulldozerView->SetActive(kind == IslandEventType::Bulldozer);
  }

  Handle<SceneObject> TourGroupView, ApeView, HunterView, BulldozerView;
};

}  // namespace

PALLIDORA_COMPONENT(UIShipEventResultLayout);

}  // namespace pallidora
