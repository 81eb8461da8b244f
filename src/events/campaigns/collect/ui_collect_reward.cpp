/*
 * Shows one collect campaign's reward track and lets the player claim or buy rewards. Opening by
 * campaign id checks that there is progress, stores the id that the other methods rely on, fills
 * the rows and scrolls to the next step. A click on a row arrives as a TrackReward, which is
 * received at once, refused with a message, or bought after a question. A successful receipt
 * refreshes the whole track.
 */
#include "events/campaigns/collect/ui_collect_reward.h"

#include "core/player/player.h"
#include "engine/base/log.h"
#include "engine/templates/template_binder.h"
#include "engine/widgets/label.h"
#include "engine/widgets/scroll_view.h"
#include "events/campaigns/collect/ui_meteor_reward_component.h"
#include "events/campaigns/collect_event_hint.h"
#include "foundation/text/localize.h"
#include "ui/framework/text_pop_up.h"

namespace pallidora {
namespace {

std::string TimeLeftText(Duration left) {
  // An ended campaign shows zero instead of a negative time. Whole hours are then split by 24, so
  // 50 hours and 40 minutes read as 2 days and 2 hours.
  const long hours = std::chrono::floor<std::chrono::hours>(std::max(left, Duration{})).count();
  return fmt::format("{}{} {} {} {}", Localize(Text::TimeLeftLabel), hours / 24, Localize(Text::Days), hours % 24,
                     Localize(Text::Hours));
}

}  // namespace

PALLIDORA_COMPONENT(UICollectReward);

void UICollectReward::Bind(TemplateBinder& bind) {
  BasicUIController::Bind(bind);
  bind("windowTitle", Title);
  bind("SubTitle", SubTitle);
  bind("Score", Score);
  bind("EventTime", EventTime);
  bind("ComponentRoot", ComponentRoot);
  bind("TrackPage", TrackPage);
  bind("Scrollview", Scrollview);
  bind("Hint", Hint);
  bind("CollectionComponentPrefab", CollectionComponentPrefab);
  bind.Action("OnClickHint", &UICollectReward::OnClickHint);
  bind.Action("CloseHint", &UICollectReward::CloseHint);
  bind.Action("OnClickClose", &UICollectReward::OnClickClose);
}

bool UICollectReward::OpenUI(int eventID) {
  // A campaign gets its progress on entering play; one that has begun since has none to show yet.
  if (!Player::Instance()->GetCollectEventData(eventID)) {
    LogError("The collect campaign {} has no progress to show", eventID);
    return false;
  }
  EventID = eventID;
  const EventControlTableData& campaign = Tables()._EventControlTable.at(eventID);
  Title->SetText(Localize(campaign.EventNameTID));
  SubTitle->SetText(Localize(campaign.EventDescTID));
  // Also turns the track page back on, in case the screen was closed while the hint replaced it.
  CloseHint();
  UpdateUI();
  // Has to follow UpdateUI, which creates the rows. Step 4 is child 3; with all of 10 steps taken
  // the next id is 11, and the clamp turns index 10 into 9, the last row.
  Scrollview->Reveal(ComponentRoot->Child(std::clamp(NextStepId() - 1, 0, ComponentRoot->ChildCount() - 1)));
  return OpenUI();
}

int UICollectReward::NextStepId() const {
  int last = 0;
  for (const CollectEventRewardTableData& step : Tables()._CollectEventRewardTable) {
    // Either track is enough, and gaps are passed over: with steps 1 and 3 taken, the result is 4.
    if (TrackReward(EventID, step, RewardTrack::Normal).IsTaken() ||
        TrackReward(EventID, step, RewardTrack::Vip).IsTaken()) {
      last = std::max(last, step.id);
    }
  }
  return last + 1;
}

void UICollectReward::UpdateUI() {
  const int points = Player::Instance()->GetCollectEventData(EventID)->GetCollectCount();
  const int next = NextStepId();
  int index = 0;
  for (const CollectEventRewardTableData& step : Tables()._CollectEventRewardTable) {
    // Rows are reused on later refreshes; only a missing one is instantiated.
    if (index == ComponentRoot->ChildCount()) CollectionComponentPrefab.Instantiate(*ComponentRoot);
    UIMeteorRewardComponent& row = ComponentRoot->Child(index++).Get<UIMeteorRewardComponent>();
    row.SetData(step, EventID, points, step.id == next);
    row.RewardClicked = {this, &UICollectReward::OnClickReward};
  }
  Score->SetText(Localize(Text::PointsLabel) + std::to_string(points));
  EventTime->SetText(TimeLeftText(GlobalDefine::GetEventEndTime(EventID) - Now()));
}

void UICollectReward::OnClickReward(TrackReward reward) {
  const int price = reward.DiamondRequire();
  // A price of 0 also covers a reward already taken, for which Receive does nothing.
  if (price == 0) {
    Receive(reward);
  } else if (Player::Data().GameCoin < price) {
    ShowMessage(reward.Track() == RewardTrack::Vip ? Localize(Text::NotEnoughDiamonds)
                                                   : Localize(Text::PointsMissing, reward.MissingPoints()));
  } else {
    AskQuestion(Localize(Text::AskBuyReward, price), {this, [this, reward] {
                                                        // Buying comes first, since Receive refuses while
                                                        // points are missing. Both test the state again, as
                                                        // the answer comes later than the click.
                                                        reward.Buy();
                                                        Receive(reward);
                                                      }});
  }
}

void UICollectReward::Receive(TrackReward reward) {
  if (!reward.Receive()) return;
  Run(DelayTextPopUp(reward.Prize().id));
  UpdateUI();
}

// The message box may be the one that has just been answered, and is about to close.
Sequence UICollectReward::DelayTextPopUp(int itemId) {
  co_await EndOfFrame();
  ShowMessage(Localize(Text::YouGot, ItemName(itemId)));
}

void UICollectReward::OnClickHint() {
  Hint->SetData(Tables()._CollectEventTable.at(EventID));
  Hint->Show();
  TrackPage->SetActive(false);
}

void UICollectReward::CloseHint() {
  Hint->Close();
  TrackPage->SetActive(true);
}

void UICollectReward::OnClickClose() { CloseUI(); }

}  // namespace pallidora
