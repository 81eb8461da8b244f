#pragma once

#include <chrono>
#include <string>

namespace pallidora {

enum class NotificationImportance { Low = 2, Default = 3, High = 4 };

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  NotificationImportance importance = NotificationImportance::Default;
};

struct Notification {
  std::string channelId;
  std::string title;
  std::string body;
  std::string smallIcon;
  std::string largeIcon;
  std::chrono::seconds delay{0};  // from the moment it is sent
};

// The scheduler of local notifications.
class Notifications {
 public:
  virtual ~Notifications() = default;

  // Registering an id again replaces its channel.
  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  virtual void Send(const Notification& notification) = 0;
  virtual void CancelAllScheduled() = 0;
  virtual void CancelAllShown() = 0;
};

}  // namespace pallidora
