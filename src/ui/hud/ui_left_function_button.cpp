/*
 * Runs the left column of the HUD: the monster clock, the missions, the buttons of dated campaigns
 * and an entry for each current event. Update reads the player's data every frame and sets texts,
 * reminders and red dots from it, so none of these waits for a signal. The event entries are built
 * apart from that by UpdateEventButton, which also fills the eventReddotDic that UpdateRedDots
 * walks. Taps on the entries leave as signals with the campaign's id, while the other buttons open
 * panels directly.
 */
#include "ui/hud/ui_left_function_button.h"

#include "core/items/item_bag_manager.h"
#include "core/player/player.h"
#include "core/startup/game_controller.h"
#include "engine/animation/animator.h"
#include "engine/templates/template_binder.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "foundation/image_loader.h"
#include "foundation/text/countdown.h"
#include "foundation/text/localize.h"
#include "ui/framework/ui_manager.h"

namespace pallidora {
namespace {

// Up to here the number itself is shown: 9 gives "9" and 10 gives "9+".
constexpr int kMostOnRedDot = 9;

// Bind looks up each name in the template, and Update asks the function beside it every frame
// whether to show the button.
constexpr std::pair<std::string_view, bool (*)()> kDatedButtons[] = {
    {"PrideLayout", GlobalDefine::IsDuringPrideCampaign},
    {"XmasLayoutButton", GlobalDefine::IsDuringXmasCampaign},
    {"ChineseNewYearLayout", GlobalDefine::IsDuringNewYearCampaigh},
    {"EarthHourButton", GlobalDefine::IsDuringEarthHourCampaigh},
    {"EarthDayButton", GlobalDefine::IsDuringEarthDayCampaign},
    {"SummerEventButton", GlobalDefine::IsDuringSummerCampaign},
    {"MeteorEventButton", GlobalDefine::IsDuringMeteorCampaign},
    {"AnniversaryEventButton", GlobalDefine::IsDuringMeteorCampaign},
    {"MothersDayButton", GlobalDefine::IsDuringMothersDayCampaign},
    {"FourthAnniversaryButton", GlobalDefine::IsDuringFourthAnniversaryCampaign},
};

// How many draws of a merge campaign the player could make; 0 for any other campaign.
int CountDrawMaterials(int eventControlId) {
  Player& player = *Player::Instance();
  const EventControlTableData* campaign = player.GetEventControlByID(eventControlId);
  // The type is tested before the lookup, so record stays null for an unknown campaign, one of
  // another type or one without a record, and the count is then 0.
  const MergeEventData* record =
      campaign && campaign->Type == SeasonalEventType::Merge ? player.GetMergeEventData(campaign->EventID) : nullptr;
  return record ? ItemBagManager::Instance()->CheckItemQuantity(record->EventDataCache().GachaMaterialID) : 0;
}

}  // namespace

PALLIDORA_COMPONENT(UILeftFunctionButton);

void UILeftFunctionButton::Bind(TemplateBinder& bind) {
  BasicUIController::Bind(bind);
  bind("lastTimeText", lastTimeText);
  bind("MonsterClockReminder", MonsterClockReminder);
  bind("MissionTime", MissionTime);
  bind("MissionReminder", MissionReminder);
  bind("MissionReminder/count", MissionQuantityText);
  bind("MeteorEventReminder", MeteorEventReminder);
  bind("EventLayout", EventLayout);
  bind("eventEntry", eventEntry);
  bind("content", FunctionButtonAnimator);
  for (const auto& [name, isDuring] : kDatedButtons)
    bind(name, datedButtons.emplace_back(DatedButton{{}, isDuring}).button);
  bind.Action("OnClickClock", &UILeftFunctionButton::OnClickClock);
  bind.Action("OnClickMission", &UILeftFunctionButton::OnClickMission);
  bind.Action("OnClickUIXmas", &UILeftFunctionButton::OnClickUIXmas);
  bind.Action("OnClickUIPride", &UILeftFunctionButton::OnClickUIPride);
  bind.Action("OnClickAnniversary", &UILeftFunctionButton::OnClickAnniversary);
  bind.Action("OnClickEventButton", &UILeftFunctionButton::OnClickEventButton);
}

// The home screen's SetMenuOpen and HideMainScreen write this same flag, as does Hide in Hud, so
// the latest call decides.
void UILeftFunctionButton::HideButton(bool isHide) { FunctionButtonAnimator->SetBool("Hide", isHide); }

void UILeftFunctionButton::UpdateTimeText(int inputTime, Label& textObject) {
  // At 0 or below the label keeps its last text. Callers cut off fractions, so 0.6 seconds left
  // already counts as 0.
  if (inputTime > 0) textObject.SetText(CountdownText(inputTime));
}

void UILeftFunctionButton::UpdateEventButton() {
  // Cleared along with the entries, since the map's handles lead to the dots inside them.
  eventReddotDic.clear();
  EventLayout->DestroyChildren();
  for (const EventControlTableData* campaign : Player::Instance()->CurrentEvent()) {
    SceneObject& entry = eventEntry.Instantiate(*EventLayout);
    entry.SetName(Localize(campaign->EventNameTID));
    entry.FindInChildren<Image>()->SetSprite(ImageLoader::LoadEventIcon(campaign->id));
    // The handler keeps the pointer and not a copy, so the table row must outlive the entry. A
    // campaign of any type but these two has an entry that emits nothing.
    entry.Get<Button>().Clicked.Connect(this, [this, campaign] {
      if (campaign->Type == SeasonalEventType::Merge) CompositionEventClicked.Emit(campaign->id);
      if (campaign->Type == SeasonalEventType::Collect) CollectEventClicked.Emit(campaign->id);
    });
    // The entry's template must contain an object named "RedDot" for this to find.
    eventReddotDic[campaign->id] = *entry.Find("RedDot");
  }
}

void UILeftFunctionButton::Update() {
  UpdateClock();
  UpdateMission();
  for (const DatedButton& dated : datedButtons) {
    dated.button->SetActive(GameController::Instance()->IsInGameplay() && dated.isDuring());
  }
  MeteorEventReminder->SetActive(
      Player::Data().seasonEventData.IsCollectRewardAvaiable(CollectEvent::MeteorEvent, false));
  UpdateRedDots();
}

void UILeftFunctionButton::UpdateClock() {
  const PlayerData& data = Player::Data();
  // Without a next monster there is no time to show. Once the wait is over the clock rests at
  // 00:00, and the reminder lights only in the Answer state.
  if (!data.NextMonsterData) {
    lastTimeText->SetText("--:--");
  } else if (data.NextMonsterState == SearchMonsterState::Wait) {
    UpdateTimeText(static_cast<int>(Player::Instance()->GetNextMonsterTime()), *lastTimeText);
  } else {
    lastTimeText->SetText("00:00");
  }
  MonsterClockReminder->SetActive(data.NextMonsterState == SearchMonsterState::Answer);
}

void UILeftFunctionButton::UpdateMission() {
  const MissionData& missions = Player::Data().missionData;
  const bool isRunning = missions.missionType() != MissionType::None;
  MissionTime->Object().SetActive(!isRunning);
  MissionReminder->SetActive(isRunning && missions.StoredMissionCount > 0);
  MissionQuantityText->SetNumber(missions.StoredMissionCount);
  // The countdown is refreshed only between missions, as its label is hidden while one is running.
  if (!isRunning) UpdateTimeText(static_cast<int>(missions.GetNextMissionTime()), *MissionTime);
}

void UILeftFunctionButton::UpdateRedDots() {
  for (const auto& [campaign, dot] : eventReddotDic) {
    const int count = CountDrawMaterials(campaign);
    // Only merge campaigns can light a dot, as CountDrawMaterials gives 0 for the rest.
    dot->SetActive(count > 0);
    dot->FindInChildren<Label>()->SetText(count > kMostOnRedDot ? "9+" : std::to_string(count));
  }
}

void UILeftFunctionButton::OnClickClock() { UI().Open(UITAG::MonsterClock); }

void UILeftFunctionButton::OnClickMission() { UI().Open(UITAG::Mission); }

void UILeftFunctionButton::OnClickUIXmas() {
  // The date is asked again at the tap, apart from the check that shows the button.
  if (GlobalDefine::IsDuringXmasCampaign()) UI().Open(UITAG::Xmas);
}

void UILeftFunctionButton::OnClickUIPride() { UI().Open(UITAG::PrideLayout); }

void UILeftFunctionButton::OnClickAnniversary() { UI().Open(UITAG::AnniversaryInfomation); }

void UILeftFunctionButton::OnClickEventButton(const std::string& ev) {
  // Other names open nothing.
  if (ev == "MothersDay") UI().Open(UITAG::MothersDayHint);
}

}  // namespace pallidora
