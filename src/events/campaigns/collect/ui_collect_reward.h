#pragma once

#include "engine/templates/template.h"
#include "events/campaigns/collect/reward_track.h"
#include "ui/framework/basic_ui_controller.h"

namespace pallidora {

class CollectEventHint;
class Label;
class ScrollView;

// A collect campaign's reward track: a step for each threshold, with two rewards each.
class UICollectReward final : public BasicUIController {
 public:
  using BasicUIController::OpenUI;
  bool OpenUI(int eventID);

  void Bind(TemplateBinder& bind) override;

 private:
  void UpdateUI();
  // The step after the last one with a reward taken.
  int NextStepId() const;
  void OnClickReward(TrackReward reward);
  void Receive(TrackReward reward);
  Sequence DelayTextPopUp(int itemId);
  void OnClickHint();
  void CloseHint();
  void OnClickClose();

  Handle<Label> Title, SubTitle, Score, EventTime;
  Handle<SceneObject> ComponentRoot, TrackPage;
  Handle<ScrollView> Scrollview;
  Handle<CollectEventHint> Hint;
  Template CollectionComponentPrefab;
  int EventID = 0;
};

}  // namespace pallidora
