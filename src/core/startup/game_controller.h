#pragma once

#include <memory>

#include "core/startup/cloud_sign_in.h"
#include "core/startup/startup_presenter.h"
#include "foundation/singleton.h"

namespace pallidora {

// Init leads to Load when there is a local save, and else to Auth, which leads to Load or Opening. Both end in
// Gameplay, which is never left.
enum class GameState { EGS_None, EGS_Auth, EGS_LoadCloud, EGS_Load, EGS_Init, EGS_Gameplay, EGS_Opening, EGS_Newbie };

// The map tool in hand, which decides what a tap on the map does.
enum class ControlState {
  ECS_None,
  ECS_ControlRain,
  ECS_ControlMeteor,
  ECS_ControlCleaner,
  ECS_CoverNormalUI,
  EGS_Opening,
  ECS_Snapshot,
  ECS_ControlStoreDNA,
  ECS_Poison,
  ECS_Snowman,
  ECS_DecorationObject,
  ECS_RecoverAnimal,
  ECS_SearchMonster,
  ECS_Fireworks,
  ECS_CombineGound,
  ECS_UseGhost,
  ECS_DecorationEdit
};

// Takes the game from launch to play, counts login days, and holds the map tool.
class GameController : public Singleton<GameController> {
 public:
  static constexpr int kTargetFrameRate = 60;

  GameState CurrentGameState() const { return _CurrentGameState; }
  bool IsInGameplay() const { return _CurrentGameState == GameState::EGS_Gameplay; }
  // Runs the state's entry action, and only then stores it.
  void SetCurrentGameState(GameState state);

  ControlState CurrentControlState() const { return _ControlState; }
  void SetCurrentControlState(ControlState state);

  // Whether the game signs in by itself and keeps a copy of the save in the cloud.
  static bool CurrentAutoSave();
  static void SetCurrentAutoSave(bool isOn);

  // Tells the player at once, and holds start-up until they have read it. In gameplay it waits among the messages.
  void TellAtOnce(const std::string& text);

  // The opening has ended, or was skipped.
  void AfterOpening();
  void AfterTutorialInfomation();
  void OnBackKey();

  void CheckLogin();
  void DailyLogin();
  void CheckFixMonsterStatus();
  void CheckCreateEventManager();

  Signal<GameState> GameStateChanged;
  Signal<ControlState> ControlStateChanged;
  // Another tool is about to replace the rain.
  Signal<> WateringInterrupted;
  // The daily gift is waiting again.
  Signal<> DayBegan;

  // The item that the map tool acts with.
  int ControlParameter = 0;
  std::unique_ptr<StartupPresenter> presenter = std::make_unique<StartupPresenter>();

 private:
  void Start() override;
  void Update() override;

  void EnterInit();
  void EnterLoad();
  void EnterOpening();
  void EnterGameplay();
  void ChooseSave();
  void WaitForLoading();
  void SwitchToInit() { isCheckTurnOfUse = true; }

  GameState _CurrentGameState = GameState::EGS_None;
  ControlState _ControlState = ControlState::ECS_None;
  CloudSignIn cloud;
  float delayTimer = 0;
  bool isCheckTurnOfUse = false;
  bool isTelling = false;
  bool isLocalSaveUnreadable = false;
  bool isOpeningOver = false;
};

}  // namespace pallidora
