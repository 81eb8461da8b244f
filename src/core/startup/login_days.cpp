/*
 * Keeps two separate counts as gameplay begins: CheckLogin the streak of consecutive days, and
 * DailyLogin the days with a gift, which it also makes available again.
 */
#include "core/player/player.h"
#include "core/startup/game_controller.h"
#include "foundation/saturate.h"

namespace pallidora {

void GameController::CheckLogin() {
  PlayerData& data = Player::Data();
  const DateTime now = Now();
  const DateTime last = std::exchange(data.lastLoginTime, now);
  // After a login on 31 January, one on 1 February extends the streak. Another on the same day
  // leaves it alone, and a first login or a gap sets it to 1.
  if (last != kMinDateTime && IsSameDayOfMonth(last + std::chrono::days(1), now)) {
    AddSaturating(data.continousLoginDays, 1);
  } else if (last == kMinDateTime || !IsSameDayOfMonth(last, now)) {
    data.continousLoginDays = 1;
  }

  int& longestStreak = data.AchievementCounter(AchievementCounter::Public_Servant);
  // With a record of 7, a streak of 5 changes nothing; only a new record updates the achievement.
  if (longestStreak >= data.continousLoginDays) return;
  longestStreak = data.continousLoginDays;
  Player::Instance()->achievementChecker(AchievementCounter::Public_Servant);
}

void GameController::DailyLogin() {
  PlayerData& data = Player::Data();
  const int today = Calendar(Now()).day;
  if (std::exchange(data.LastGetloginRewardDay, today) == today) return;

  if (GlobalDefine::IsDuringNewYearCampaigh()) data.seasonEventData.RedEnvelpeLimit = 0;
  data.IsGetLoginRewards = false;
  AddSaturating(data.LoginRewardsDays, 1);
  data.EventADCounter = data.EventADFreeTimes = data.EventADBoxTimes = 1;
  DayBegan.Emit();
  Player::Instance()->_EventManager.UpdateEvent(0, true);
}

}  // namespace pallidora
