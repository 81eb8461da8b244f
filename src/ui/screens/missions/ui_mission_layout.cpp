/*
 * Shows the current mission with its reward, or the countdown to the next one when there is none.
 * UpdateMission draws the whole window for one of three states: mission running, mission complete
 * or no mission. LateUpdate keeps the countdown going and uses viewDirty to redraw once a new
 * mission has arrived. Giving up and collecting a reward act on the player's mission data and then
 * close the window, while a finished ad refills the store of missions and signals the change.
 */
#include "core/items/item_bag_manager.h"
#include "core/player/player.h"
#include "engine/templates/template_binder.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "foundation/enum_names.h"
#include "foundation/image_loader.h"
#include "foundation/item_ids.h"
#include "foundation/text/countdown.h"
#include "foundation/text/localize.h"
#include "services/ads/ad_manager.h"
#include "ui/framework/text_pop_up.h"
#include "ui/framework/ui_manager.h"

namespace pallidora {
namespace {

MissionData& Missions() { return Player::Data().missionData; }

int SentenceOf(MissionType type) {
  using enum MissionType;
  static const std::map<MissionType, int> kSentences{{Conch, Text::MissionConch},
                                                     {GoodShip, Text::MissionGoodShip},
                                                     {MonsterSearch, Text::MissionMonsterSearch},
                                                     {SnapShot, Text::MissionSnapShot},
                                                     {UpgradeWindmill, Text::MissionUpgradeWindmill},
                                                     {TradeShip, Text::MissionTradeShip},
                                                     {TourGroup, Text::MissionTourGroup},
                                                     {Decomposition, Text::MissionDecomposition},
                                                     {Wildfire, Text::MissionWildfire}};
  // at throws for a type outside the map. ShowTask keeps Recycle away from here, and UpdateMission
  // returns before ShowTask when the type is None.
  return kSentences.at(type);
}

// The current mission and its reward, or the wait for the next.
class UIMissionLayout final : public BasicUIController {
 public:
  bool OpenUI() override {
    // The story's last question comes first. Its answer opens the missions; Back returns to the map.
    if (Missions().IsFinalAvalible() && !Player::Data().IsEnd) {
      UI().Open(UITAG::Ending);
      return false;
    }
    BasicUIController::OpenUI();
    UpdateMission();
    if (Missions().missionType() != MissionType::None) Missions().hasReadMission = true;
    return true;
  }

  void Bind(TemplateBinder& bind) override {
    BasicUIController::Bind(bind);
    bind("windowTitle", Title);
    bind("MissionText", Mission);
    bind("MissionTime", MissionTime);
    bind("Icon", Icon);
    bind("Reward", Reward);
    bind("RewardIcon", RewardIcon);
    bind("RewardCount", RewardCount);
    bind("CancelButton", CancelButton);
    bind("ConfirmButton", ConfirmButton);
    bind("RewardButton", RewardButton);
    bind("NoMissionLayout", NoMissionLayout);
    bind("NoMissionButton/label", NoMissionButtonText);
    bind.Action("OnGiveUpMission", &UIMissionLayout::OnGiveUpMission);
    bind.Action("OnClickConfirm", &UIMissionLayout::OnClickConfirm);
    bind.Action("OnClickConfirmNoMission", OnClickConfirmNoMission);
  }

 private:
  // After the mission view, which issues the next mission in its own update.
  void LateUpdate() override {
    if (Missions().missionType() == MissionType::None) {
      // With no time left the next mission is on its way: the text stays as it is.
      const int seconds = static_cast<int>(Missions().GetNextMissionTime());
      // The cast drops the fraction: 61.8 is shown as 61 seconds, while 0.6 becomes 0 and leaves
      // the last text.
      if (seconds > 0) MissionTime->SetText(CountdownText(seconds));
    } else if (viewDirty) {
      UpdateMission();
    }
  }

  void UpdateMission() {
    const MissionType type = Missions().missionType();
    const bool hasMission = type != MissionType::None;
    // Completion counts only while there is a mission, so a flag left set can't bring up the
    // reward button during a wait.
    const bool isComplete = hasMission && Missions().IsMissionComplete;
    CancelButton->SetActive(hasMission && !isComplete);
    ConfirmButton->SetActive(hasMission && !isComplete);
    RewardButton->SetActive(isComplete);
    Reward->SetActive(hasMission);
    NoMissionLayout->SetActive(!hasMission);
    // True during a wait. When a mission then appears, LateUpdate calls this method again and the
    // flag turns false, so the redraw happens once.
    viewDirty = !hasMission;
    if (!hasMission) return ShowWait();

    ShowTask(type);
    Title->SetText(Localize(isComplete ? Text::MissionCompleteTitle : Text::MissionTitle));
    // Comes after ShowTask, which has set both icon and text; the icon stays and this text
    // replaces the task.
    if (isComplete) Mission->SetText(Localize(Text::MissionComplete));
    const PlayerItem reward = Tables().GetMissionReward(Missions().CurrentMissionID);
    RewardIcon->SetSprite(ImageLoader::LoadItemImage(reward.id));
    RewardCount->SetText(fmt::format("X{}", reward.quantity));
  }

  void ShowTask(MissionType type) {
    // The target of a Recycle mission is an item, whose own table entry gives the sentence and
    // takes the quantity; the other types have one fixed sentence each.
    if (type == MissionType::Recycle) {
      const int litter = Tables().GetMissionTargetID(Missions().CurrentMissionID);
      Icon->SetSprite(ImageLoader::LoadItemImage(litter));
      Mission->SetText(Localize(Tables()._ItemTable.at(litter).MissionTextID, Missions().TargetQuantities));
    } else {
      Icon->SetSprite(ImageLoader::LoadMissionImage(EnumName(type)));
      Mission->SetText(Localize(SentenceOf(type)));
    }
  }

  void ShowWait() {
    // The ticket only changes the button's label here; the click goes to playAD either way.
    const bool hasTicket = ItemBagManager::Instance()->CheckItemQuantity(Item::AdSkip) > 0;
    Title->SetText(Localize(Text::NoMissionTitle));
    Mission->SetText(Localize(Text::NoMission));
    NoMissionButtonText->SetText(Localize(hasTicket ? Text::UseTicket : Text::WatchVideo));
    Icon->SetSprite(ImageLoader::LoadMissionImage("NoMission"));
  }

  void OnGiveUpMission() { AskQuestion(Localize(Text::AskGiveUpMission), {this, &UIMissionLayout::OnConfirmGiveUp}); }

  void OnConfirmGiveUp() {
    Missions().SetGiveUpMission();
    CloseUI();
  }

  void OnClickConfirm() {
    // The handler closes the window for a running mission as well as a finished one, but only the
    // finished one pays out.
    if (Missions().IsMissionComplete) Missions().GetReward();
    CloseUI();
  }

  static void OnClickConfirmNoMission() {
    // Set before playAD, so that it is in place whenever the ad ends. OnFinishAD is static and
    // touches no member, so it doesn't need the window to be still open.
    ADManager::Instance()->FinishCallback = Action::Unowned(OnFinishAD);
    ADManager::Instance()->playAD();
  }

  static void OnFinishAD() {
    // Sets the store to its maximum rather than adding to it, so the number stored before makes no
    // difference.
    Missions().StoredMissionCount = MissionData::kMostStored;
    Player::Instance()->MissionChanged.Emit();
  }

  Handle<Label> Title, Mission, MissionTime, NoMissionButtonText, RewardCount;
  Handle<Image> Icon, RewardIcon;
  Handle<SceneObject> Reward, CancelButton, ConfirmButton, RewardButton, NoMissionLayout;
  bool viewDirty = false;
};

}  // namespace

PALLIDORA_COMPONENT(UIMissionLayout);

}  // namespace pallidora
