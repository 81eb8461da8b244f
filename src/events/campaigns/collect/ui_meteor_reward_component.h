/*
 * Declares a row that holds one reward for each track and reports clicks through RewardClicked,
 * leaving the claim to whoever set the callback.
 */
#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "events/campaigns/collect/reward_track.h"

namespace pallidora {

class Image;
class Label;
class Widget;

// One step of a reward track: its threshold between its two rewards.
class UIMeteorRewardComponent final : public Component {
 public:
  void SetData(const CollectEventRewardTableData& step, int eventID, int points, bool isNext);

  void Bind(TemplateBinder& bind) override;

  Callback<TrackReward> RewardClicked;

 private:
  struct Slot {
    void Bind(TemplateBinder& bind, const std::string& name);
    void Show(TrackReward shown);

    // Empty until Show runs, as TrackReward has no default constructor. The click handlers
    // dereference it, so SetData has to come before a click.
    std::optional<TrackReward> reward;
    Handle<Image> RewardIcon;
    Handle<Label> AmountText;
    Handle<Widget> Line;
    Handle<SceneObject> Lock, ReadyMark, TakenMark;
  };

  void OnClickReceiveButton() { RewardClicked(*normal.reward); }
  void OnClickVipReceive() { RewardClicked(*vip.reward); }

  Slot normal, vip;
  Handle<Label> Threshold, Progress;
  Handle<Widget> TrackLine;
};

}  // namespace pallidora
