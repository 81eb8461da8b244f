#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/signal.h"
#include "engine/templates/template.h"
#include "ui/framework/basic_ui_controller.h"

namespace pallidora {

class Animator;
class Label;

// The left column: the search clock, the missions, and a button for each campaign that is running.
class UILeftFunctionButton final : public BasicUIController {
 public:
  // "04:32", or "01:00:00" from an hour on. With no time left, the text stays as it is.
  static void UpdateTimeText(int inputTime, Label& textObject);

  void HideButton(bool isHide);
  void UpdateEventButton();

  void Bind(TemplateBinder& bind) override;

  // A campaign's entry was tapped. Each gives its event-control row.
  Signal<int> CompositionEventClicked;
  Signal<int> CollectEventClicked;

 private:
  struct DatedButton {
    Handle<SceneObject> button;
    bool (*isDuring)();
  };

  void Update() override;
  void UpdateClock();
  void UpdateMission();
  void UpdateRedDots();

  void OnClickClock();
  void OnClickMission();
  void OnClickUIXmas();
  void OnClickUIPride();
  void OnClickAnniversary();
  void OnClickEventButton(const std::string& ev);

  Handle<Label> lastTimeText, MissionTime, MissionQuantityText;
  Handle<SceneObject> MonsterClockReminder, MissionReminder, MeteorEventReminder, EventLayout;
  Handle<Animator> FunctionButtonAnimator;
  std::vector<DatedButton> datedButtons;
  Template eventEntry;
  std::map<int, Handle<SceneObject>> eventReddotDic;
};

}  // namespace pallidora
