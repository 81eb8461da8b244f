#pragma once

#include <chrono>
#include <functional>
#include <map>

#include "platform/notifications.h"

namespace pallidora {

// Puts notifications in front of the player.
class NotificationTray {
 public:
  virtual ~NotificationTray() = default;

  virtual void Show(const Notification& notification, const NotificationChannel& channel) = 0;
  virtual void Clear() = 0;
};

// A desktop has no scheduler to leave notifications with, so the running game holds them until they are due.
class ScheduledNotifications : public Notifications {
 public:
  // Wall time, which goes on while the computer sleeps.
  using TimePoint = std::chrono::system_clock::time_point;

  explicit ScheduledNotifications(NotificationTray& tray,
                                  std::function<TimePoint()> now = std::chrono::system_clock::now);

  void RegisterChannel(const NotificationChannel& channel) override { channels[channel.id] = channel; }
  void Send(const Notification& notification) override;
  void CancelAllScheduled() override { schedule.clear(); }
  void CancelAllShown() override { tray.Clear(); }

  void ShowDue();

 private:
  NotificationTray& tray;
  std::function<TimePoint()> now;
  std::map<std::string, NotificationChannel> channels;
  std::multimap<TimePoint, Notification> schedule;
};

}  // namespace pallidora
