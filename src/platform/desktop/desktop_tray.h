#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "platform/desktop/scheduled_notifications.h"

struct _NotifyNotification;

namespace pallidora {

// The desktop's notification service, first contacted when there is something to show.
class DesktopTray : public NotificationTray {
 public:
  // The icon "icon_1" is the file icon_1.png in `iconFolder`.
  explicit DesktopTray(std::filesystem::path iconFolder);
  ~DesktopTray() override;

  void Show(const Notification& notification, const NotificationChannel& channel) override;
  void Clear() override;

 private:
  struct Releaser {
    void operator()(_NotifyNotification* bubble) const;
  };
  using Bubble = std::unique_ptr<_NotifyNotification, Releaser>;

  std::filesystem::path IconFile(const std::string& icon) const { return iconFolder / (icon + ".png"); }

  std::filesystem::path iconFolder;
  std::vector<Bubble> shown;
};

}  // namespace pallidora
