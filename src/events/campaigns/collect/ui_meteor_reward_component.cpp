/*
 * Draws one step as two slots, one for each track, around a shared threshold. SetData builds both
 * rewards and pushes their state to the widgets, and the reward kept in a slot is what a click
 * later passes on.
 */
#include "events/campaigns/collect/ui_meteor_reward_component.h"

#include "engine/templates/template_binder.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "foundation/image_loader.h"

namespace pallidora {
namespace {

Color LineTint(const TrackReward& reward) { return reward.IsTaken() ? Color{1, 0.81f, 0.34f, 1} : Color{}; }

}  // namespace

PALLIDORA_COMPONENT(UIMeteorRewardComponent);

void UIMeteorRewardComponent::Slot::Bind(TemplateBinder& bind, const std::string& name) {
  bind(name + "/RewardIcon", RewardIcon);
  bind(name + "/AmountText", AmountText);
  bind(name + "/Lock", Lock);
  bind(name + "/ReadyMark", ReadyMark);
  bind(name + "/TakenMark", TakenMark);
  bind(name + "Line", Line);
}

void UIMeteorRewardComponent::Slot::Show(TrackReward shown) {
  reward = shown;
  const PlayerItem prize = shown.Prize();
  RewardIcon->SetSprite(ImageLoader::LoadItemImage(prize.id));
  RewardIcon->SetTint(Color::Grey(shown.IsTaken() ? 0.5f : 1));
  AmountText->SetText(fmt::format("x{}", prize.quantity));
  // A single item needs no number, so the amount shows from 2 upwards.
  AmountText->Object().SetActive(prize.quantity > 1);
  Line->SetTint(LineTint(shown));
  // The price is above 0 only for a reward that is neither taken nor reached, so exactly one of
  // lock, ready mark and taken mark shows.
  Lock->SetActive(shown.DiamondRequire() > 0);
  ReadyMark->SetActive(!shown.IsTaken() && shown.MissingPoints() == 0);
  TakenMark->SetActive(shown.IsTaken());
}

void UIMeteorRewardComponent::Bind(TemplateBinder& bind) {
  normal.Bind(bind, "normal");
  vip.Bind(bind, "vip");
  bind("Threshold", Threshold);
  bind("Progress", Progress);
  bind("TrackLine", TrackLine);
  bind.Action("OnClickReceiveButton", &UIMeteorRewardComponent::OnClickReceiveButton);
  bind.Action("OnClickVipReceive", &UIMeteorRewardComponent::OnClickVipReceive);
}

void UIMeteorRewardComponent::SetData(const CollectEventRewardTableData& step, int eventID, int points, bool isNext) {
  const TrackReward reward(eventID, step, RewardTrack::Normal);
  normal.Show(reward);
  vip.Show({eventID, step, RewardTrack::Vip});
  // The shared line follows the normal track alone.
  TrackLine->SetTint(LineTint(reward));
  Threshold->SetNumber(reward.Requirement());
  // Threshold and progress replace each other: the next step reads "40/100", for example, and the
  // others just "100".
  Threshold->Object().SetActive(!isNext);
  Progress->SetText(fmt::format("{}/{}", points, reward.Requirement()));
  Progress->Object().SetActive(isNext);
}

}  // namespace pallidora
