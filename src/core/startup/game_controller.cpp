/*
 * Moves the game from launch to play as a state machine. SetCurrentGameState runs what a state
 * does on entry, and Update then polls that state each frame for the condition to leave it. The
 * local save is tried first; failing that, the result of CloudSignIn decides between loading and
 * the opening, and both paths end in gameplay. While a notice is waiting to be read, isTelling
 * suspends the polling.
 */
#include "core/startup/game_controller.h"

#include "core/player/player.h"
#include "core/save/save_system.h"
#include "engine/base/log.h"
#include "platform/platform.h"

namespace pallidora {
namespace {

constexpr float kLoadingScreenSeconds = 4;

Preferences& Stored() { return Platform::Current().GetPreferences(); }

}  // namespace

void StartupPresenter::ShowInformation() { GameController::Instance()->AfterTutorialInfomation(); }

// The notice counts as read at once here, so TellAtOnce returns with isTelling already false.
void StartupPresenter::ShowNotice(const std::string& text, Action read) {
  Player::Instance()->MessagePosted.Emit(text);
  read();
}

void GameController::Start() { SetCurrentGameState(GameState::EGS_Init); }

void GameController::Update() {
  if (isTelling) return;
  switch (_CurrentGameState) {
    case GameState::EGS_Init:
      // The flag comes from the stored consent or, later, from the terms panel through
      // SwitchToInit, so the choice of save waits here for either.
      if (isCheckTurnOfUse) ChooseSave();
      break;
    case GameState::EGS_Auth:
      if (!cloud.cloudLoadDone) break;
      LogInfo("@ after auth");
      presenter->CloseLoadingMask();
      SetCurrentGameState(cloud.isFromCloud ? GameState::EGS_Load : GameState::EGS_Opening);
      break;
    case GameState::EGS_Load:
      WaitForLoading();
      break;
    case GameState::EGS_Opening:
      if (!isOpeningOver && presenter->IsOpeningOver()) AfterOpening();
      break;
    default:
      break;
  }
}

// Entry actions still see the previous state. During EnterGameplay, IsInGameplay is false, so
// SaveSystem refuses to save and TellAtOnce shows a notice. An entry action must not change the
// state itself, because this call would then store its own state over it.
void GameController::SetCurrentGameState(GameState state) {
  switch (state) {
    case GameState::EGS_Init:
      Player::Instance()->configueLanguage();
      // Only the first call enters Init. A later one just sets up the language again and leaves
      // the state as it is.
      if (_CurrentGameState != GameState::EGS_None) return;
      EnterInit();
      break;
    case GameState::EGS_Auth:
      cloud.SignInAndOfferSave();
      break;
    case GameState::EGS_Load:
      EnterLoad();
      break;
    case GameState::EGS_Opening:
      EnterOpening();
      break;
    case GameState::EGS_Gameplay:
      EnterGameplay();
      break;
    default:
      break;
  }
  _CurrentGameState = state;
  GameStateChanged.Emit(state);
}

void GameController::SetCurrentControlState(ControlState state) {
  if (state == _ControlState) return;
  // Sent before the tool changes, so listeners still find the rain in hand. Putting it away for no
  // tool is not an interruption.
  if (_ControlState == ControlState::ECS_ControlRain && state != ControlState::ECS_None) WateringInterrupted.Emit();
  _ControlState = state;
  ControlStateChanged.Emit(state);
}

bool GameController::CurrentAutoSave() {
  // Auto-save is on until something turns it off, and the first question stores that default.
  if (!Stored().HasKey(GlobalDefine::AndroidResignString)) SetCurrentAutoSave(true);
  return Stored().GetInt(GlobalDefine::AndroidResignString) == 1;
}

void GameController::SetCurrentAutoSave(bool isOn) { Stored().SetInt(GlobalDefine::AndroidResignString, isOn); }

void GameController::EnterInit() {
  presenter->SetUpInterface();
  isCheckTurnOfUse = Stored().GetInt(GlobalDefine::TermOfUseSaveName) == 1;
  if (!isCheckTurnOfUse) presenter->ShowTermOfUse({this, &GameController::SwitchToInit});
}

void GameController::ChooseSave() {
  Platform::Current().GetGameServices().Activate();
  // This can run twice for one damaged save. The first pass reports it and returns while the
  // notice is open; the next one finds isLocalSaveUnreadable set, skips the check and goes on to
  // Auth.
  if (SaveSystem::IsRecorded() && !isLocalSaveUnreadable) {
    if (SaveSystem::CheckReadable(SaveSystem::LocalText())) {
      SetCurrentGameState(GameState::EGS_Load);
      presenter->CloseLoadingMask();
      return;
    }
    // The cloud's question and a new planet come once the player knows what became of the old one.
    isLocalSaveUnreadable = true;
    // A presenter that called back at once has left nothing to wait for, so Auth follows in the
    // same pass.
    if (isTelling) return;
  }
  SetCurrentGameState(GameState::EGS_Auth);
}

void GameController::TellAtOnce(const std::string& text) {
  if (IsInGameplay()) return Player::Instance()->MessagePosted.Emit(text);
  // Set before the notice is shown, because the presenter may call back at once. In the other
  // order the flag would stay true and start-up would never go on.
  isTelling = true;
  presenter->ShowNotice(text, {this, [this] { isTelling = false; }});
}

void GameController::EnterLoad() {
  Player::Instance()->LoadRecord(cloud.isFromCloud, cloud.cloudSaveData);
  presenter->OpenLoading();
  presenter->DestroyOpening();
  cloud.SignInQuietly();
}

void GameController::WaitForLoading() {
  // The timer stands still while the player is consuming ticks. If that takes 10 seconds from the
  // start, the loading screen stays for a little over 14.
  if (!Player::Instance()->isTicksConsuming()) delayTimer += FrameTime();
  if (delayTimer <= kLoadingScreenSeconds) return;
  presenter->CloseLoading();
  WeatherManager::ChangeWeatherEffect();
  SetCurrentGameState(GameState::EGS_Gameplay);
}

void GameController::EnterOpening() {
  PlayerData& data = Player::Data();
  // The opening is reached only when no save is loaded, so these are the settings a new game
  // begins with.
  data.isSEOn = data.isMusicOn = data.isInformOn = data.isWeatherOn = true;
  data.isAnimalOn = false;
  data.missionData.StoredMissionCount = MissionData::kMostStored;
  presenter->PlayOpening();
  presenter->CloseLoading();
  WeatherManager::ChangeWeatherEffect();
}

void GameController::AfterOpening() {
  // Both a skip and the check in Update can lead here, and only the first call may go on, or the
  // tutorial would be logged and shown twice.
  if (std::exchange(isOpeningOver, true)) return;
  presenter->DestroyOpening();
  Platform::Current().GetAnalytics().Log(AnalyticsEvent::TutorialBegin());
  presenter->ShowInformation();
}

void GameController::AfterTutorialInfomation() {
  Player::Instance()->StampVersion(Player::GetVersionCode());
  presenter->ShowHomeAfterInformation();
  // EnterGameplay calls this again a moment later, which does nothing because the day has been
  // noted by then.
  DailyLogin();
  if (!IsInGameplay()) SetCurrentGameState(GameState::EGS_Gameplay);
}

void GameController::EnterGameplay() {
  presenter->DestroyOpening();
  Player::Instance()->CheckEvent();
  CheckCreateEventManager();
  presenter->ShowPlanet();
  CheckLogin();
  DailyLogin();
  CheckFixMonsterStatus();
  presenter->ShowHomeMenu();
}

void GameController::CheckCreateEventManager() {
  for (const EventControlTableData* campaign : Player::Instance()->CurrentEvent()) {
    if (campaign->Type == SeasonalEventType::Merge) presenter->CreateMergeEventManager(campaign->id);
  }
}

// Once the prehistoric island is open, the moai stands there as a statue whenever it is not alive.
void GameController::CheckFixMonsterStatus() {
  Player& player = *Player::Instance();
  const auto entry = player.monsterIllustration.find(Species::Moai);
  const MonsterState state =
      entry == player.monsterIllustration.end() ? MonsterState::Undiscover : entry->second.GetCurrentSkinState(0);
  // A moai that has no entry in the illustrations counts as undiscovered, and so as not alive.
  const bool isAlive = state == MonsterState::Appear || state == MonsterState::Discover;
  if (isAlive || !player._playerData.PrehistoryPurcahsed) {
    // The statue is hidden while the moai is alive or the island is not yet bought. Otherwise it
    // is shown if PrepareMoai succeeds, and if not, the view stays as it was.
    presenter->SetMoaiView(false);
  } else if (player.PrepareMoai()) {
    presenter->SetMoaiView(true);
  }
}

void GameController::OnBackKey() {
  // While a panel is open, the key only closes that. Saving and quitting need a press with none
  // left.
  if (presenter->CloseTopPanel()) return;
  Player::Instance()->SaveRecord();
  Platform::Current().GetDevice().RequestQuit();
}

}  // namespace pallidora
