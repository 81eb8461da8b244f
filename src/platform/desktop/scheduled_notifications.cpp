/*
 * Holds notifications sorted by due time until ShowDue, which has to be called regularly, passes
 * them to the tray.
 */
#include "platform/desktop/scheduled_notifications.h"

#include <utility>

#include "engine/base/log.h"

namespace pallidora {

ScheduledNotifications::ScheduledNotifications(NotificationTray& tray, std::function<TimePoint()> now)
    : tray(tray), now(std::move(now)) {}

void ScheduledNotifications::Send(const Notification& notification) {
  // Channels are never removed, so this check is what lets ShowDue look them up without failing.
  if (!channels.contains(notification.channelId)) {
    return LogWarning("There is no notification channel \"{}\"", notification.channelId);
  }
  schedule.emplace(now() + notification.delay, notification);
}

void ScheduledNotifications::ShowDue() {
  while (!schedule.empty() && schedule.begin()->first <= now()) {
    // Taken out before it is shown, so it stays valid even if the schedule is cleared meanwhile.
    // After a long sleep, one call shows everything overdue, earliest first.
    const auto due = schedule.extract(schedule.begin());
    tray.Show(due.mapped(), channels.at(due.mapped().channelId));
  }
}

}  // namespace pallidora
