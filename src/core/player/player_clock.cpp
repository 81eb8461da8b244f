/*
 * Turns frame time and time away into whole game ticks and runs the planet's rules for them. Both
 * are added to one timer, _playerData.GameUpdateTimer; RunClock takes the whole ticks off it and
 * hands them to GameUpdate in a single call. Requests to save gather in isSave until Update has
 * finished with the ticks.
 */
#include <algorithm>

#include "core/player/player.h"
#include "core/startup/game_controller.h"
#include "engine/base/log.h"
#include "foundation/saturate.h"
#include "platform/platform.h"

namespace pallidora {
namespace {

constexpr float kSecondsBetweenSaves = 60;
constexpr double kMostSecondsAway = 86'400;
// Without a change of ground, creatures wait until more than so many ticks have gathered.
constexpr int kCreatureBatchTicks = 2400;

}  // namespace

void Player::Update() {
  const GameState state = GameController::Instance()->CurrentGameState();
  const bool isPlaying = state == GameState::EGS_Gameplay;
  if (isPlaying || state == GameState::EGS_Load) RunClock();
  if (isPlaying) {
    _SaveTimer += FrameTime();
    if (_SaveTimer > kSecondsBetweenSaves) {
      _SaveTimer = 0;
      isSave = true;
    }
    CheckLutsCondition();
  }
  // Comes after RunClock, so a save that SaveRecord put off during the ticks is written in the
  // same frame, with the timer already reduced.
  if (std::exchange(isSave, false)) SaveRecord();
  if (isPlaying && std::exchange(hasJustReturned, false))
    Platform::Current().GetAnalytics().Log(AnalyticsEvent::AppOpen());
}

void Player::OnPause(bool paused) {
  LogInfo("Application Pause: {}", paused ? "True" : "False");
  GameController& game = *GameController::Instance();
  if (paused) {
    if (game.IsInGameplay()) SaveRecord();
    return;
  }
  if (game.IsInGameplay()) {
    _playerData.GameUpdateTimer += SecondsAway();
    // The time away is on the timer now, and a save before the next frame must not count it again.
    _playerData.GameTime = Now();
    game.DailyLogin();
  }
  game.CheckLogin();
  hasJustReturned = true;
}

float Player::SecondsAway() const {
  // Negative if the device clock was set back since the last frame.
  return std::clamp(ToSeconds(Now() - _playerData.GameTime), -kMostSecondsAway, kMostSecondsAway);
}

void Player::RunClock() {
  _playerData.GameUpdateTimer += FrameTime();
  _playerData.GameTime = Now();
  if (_PauseUpdate) return;
  const int ticks = SaturateToInt(_playerData.GameUpdateTimer / GlobalDefine::SecondPerTick);
  if (ticks >= 1) {
    isRunningTicks = true;
    GameUpdate(ticks);
    isRunningTicks = false;
  }
  // The rest of a tick stays for later frames: of 2.25 ticks on the timer, GameUpdate gets 2 and
  // 0.25 remains.
  _playerData.GameUpdateTimer -= ticks * GlobalDefine::SecondPerTick;
}

void Player::GameUpdate(int ticks) {
  UseWater(ticks);
  // Must precede UpdateCreatures, which reads the flag. The |= calls changeGround on each tile
  // even when the flag is already set.
  for (TileGround* tile : _tileGrounds) isMonsterUpdateDirty |= tile->changeGround();
  for (TileGround* tile : _tileGrounds) tile->FoodUpdate();
  UpdateCreatures(ticks);
  AutoSearchUpdate(ticks);
  UpdateIllustration();
  updateAchievement();
  _WeatherManager.CheckIfChangeWeather();
  _EventManager.UpdateEvent(ticks, false);
  _playerData.missionData.UpdateMission(ticks);
  gainEnergy(CurrentWindmill().EnergyPerTick * ticks);
  OpenEarnedSeries();
}

void Player::OnNewbieGroundUpdate() {
  constexpr int kTicksToFirstSearch = 100;
  if (!_playerData.NextMonsterData) _playerData.NextMonsterTick = kTicksToFirstSearch;
  GameUpdate(1);
}

void Player::UseWater(int ticks) {
  // Tiles drink once for each period that has passed. With 5 ticks left, a period of 10 and 25
  // ticks to run, the count goes -20, -10, 0 and 10: three drinks.
  for (_playerData.WaterTickCount -= ticks; _playerData.WaterTickCount <= 0;
       _playerData.WaterTickCount += GlobalDefine::ConsumeTicks) {
    for (TileGround* tile : _tileGrounds) tile->waterConsume();
  }
}

void Player::UpdateCreatures(int ticks) {
  AddSaturating(_playerData.MonsterUpdateTick, ticks);
  // Passing the limit only marks the step as due, and the next call runs it. At one tick a call,
  // 2401 sets the flag and the tiles get 2402.
  if (!isMonsterUpdateDirty) {
    isMonsterUpdateDirty = _playerData.MonsterUpdateTick > kCreatureBatchTicks;
    return;
  }
  isMonsterUpdateDirty = false;
  const int gathered = std::exchange(_playerData.MonsterUpdateTick, 0);
  for (TileGround* tile : ShuffleTiles()) tile->MonsterUpdate(gathered);
  ForceUpdateMonsterIllustration();
}

void Player::OpenEarnedSeries() {
  const int collected = GetCollectMonsterCount();
  if (collected >= GlobalDefine::CoralUnlockCondition) _playerData.CoralPurchased = true;
  if (collected >= GlobalDefine::PrehistoryUnlockCondition) _playerData.PrehistoryPurcahsed = true;
}

}  // namespace pallidora
