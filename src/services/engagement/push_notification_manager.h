#pragma once

#include <string>

#include "core/visitors/event_data.h"
#include "engine/scene/component.h"

namespace pallidora {

// Schedules reminders when the game goes to the background, and takes them back when it returns.
class PushNotificationManager final : public Component {
 public:
  static constexpr const char* androidChannelID = "ANN";
  // Anything due sooner than this, in seconds or ticks, is not worth a notification.
  static constexpr int NotifLimit = 10;

  // Starts afresh, with nothing scheduled and nothing shown.
  static void RegisterForNotifications();
  static void AddNotification(int sec, std::string title, std::string body);

 private:
  void OnCreate() override { RegisterForNotifications(); }
  void OnPause(bool paused) override;
  static void AnnounceNextCreature();
  static void AnnounceEndOfVisit(IslandEventType type, int textId);
};

}  // namespace pallidora
