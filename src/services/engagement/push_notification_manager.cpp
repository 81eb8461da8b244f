/*
 * Queues reminders as the game goes to the background and wipes them on every pause change, in
 * either direction. The delays and texts therefore come from the player's state at the latest
 * pause. Each helper works out a delay in seconds and hands it to AddNotification, which drops it
 * when the player has isInformOn off.
 */
#include "services/engagement/push_notification_manager.h"

#include "core/player/player.h"
#include "engine/templates/component_registry.h"
#include "foundation/saturate.h"
#include "foundation/text/localize.h"
#include "foundation/text/text_ids.h"
#include "platform/platform.h"

namespace pallidora {
namespace {

constexpr const char* kTitle = "Pallidora";
constexpr int kDaySeconds = 86'400;
constexpr int kWeekSeconds = 7 * kDaySeconds;
constexpr int kVisitTicks = 57'600;
constexpr float kSecondsAfterVisit = 10;

// Names the creature only when its current skin is already Discover or Extinct; in any other state
// one of two nameless texts is picked at random.
std::string NewsOf(const MonsterData& creature) {
  const MonsterState state =
      Player::Instance()->IllustrationOf(creature._MonsterID).GetCurrentSkinState(creature._ViewIndex);
  if (state == MonsterState::Discover || state == MonsterState::Extinct) {
    return Localize(Text::NotifyKnownCreature, Localize(Text::CreatureName(creature._MonsterID)));
  }
  return Localize(Random::Value() > 0.5f ? Text::NotifyNewCreature1 : Text::NotifyNewCreature2);
}

}  // namespace

PALLIDORA_COMPONENT(PushNotificationManager);

void PushNotificationManager::RegisterForNotifications() {
  Notifications& notifications = Platform::Current().GetNotifications();
  notifications.CancelAllScheduled();
  notifications.CancelAllShown();
}

void PushNotificationManager::AddNotification(int sec, std::string title, std::string body) {
  if (!Player::Data().isInformOn) return;
  Notifications& notifications = Platform::Current().GetNotifications();
  // Android drops a notification whose channel does not exist, so the channel is registered before
  // the send.
  notifications.RegisterChannel({.id = androidChannelID, .name = "Offline Rewards", .description = " "});
  notifications.Send({.channelId = androidChannelID,
                      .title = std::move(title),
                      .body = std::move(body),
                      .smallIcon = "icon_0",
                      .largeIcon = "icon_1",
                      .delay = std::chrono::seconds(sec)});
}

void PushNotificationManager::OnPause(bool paused) {
  // Clearing comes before the early return, so a resume clears too, and a second pause cannot
  // stack a second set.
  RegisterForNotifications();
  if (!paused) return;
  AnnounceNextCreature();
  AnnounceEndOfVisit(IslandEventType::Hotel, Text::NotifyHotel);
  AnnounceEndOfVisit(IslandEventType::MonsterHunter, Text::NotifyHunter);
  AddNotification(kDaySeconds, kTitle, Localize(Text::NotifyAfterOneDay));
  AddNotification(kWeekSeconds, kTitle, Localize(Text::NotifyAfterOneWeek));
}

void PushNotificationManager::AnnounceNextCreature() {
  const MonsterRef& creature = Player::Data().NextMonsterData;
  if (!creature) return;
  const int seconds = SaturateToInt(Player::Instance()->GetNextMonsterTime());
  if (seconds > NotifLimit) AddNotification(seconds, kTitle, NewsOf(*creature));
}

void PushNotificationManager::AnnounceEndOfVisit(IslandEventType type, int textId) {
  const EventRef visit = Player::Instance()->_EventManager.GetEventData(type);
  if (!visit) return;
  // The limit is tested in ticks, before the conversion. At _Ticks 57,000 there are 600 left,
  // giving 600 * SecondPerTick + 10 seconds.
  const double ticksLeft = static_cast<double>(kVisitTicks) - visit->_Ticks;
  if (ticksLeft <= NotifLimit) return;
  AddNotification(SaturateToInt(ticksLeft * GlobalDefine::SecondPerTick + kSecondsAfterVisit), kTitle,
                  Localize(textId));
}

}  // namespace pallidora
