/*
 * Shows notifications as desktop bubbles through libnotify. Show connects on first use, fills in a
 * bubble and keeps it once it is on display, so that Clear can close it later.
 */
#include "platform/desktop/desktop_tray.h"

#include <libnotify/notify.h>

#include <utility>

#include "engine/base/log.h"

namespace pallidora {

void DesktopTray::Releaser::operator()(NotifyNotification* bubble) const { g_object_unref(bubble); }

DesktopTray::DesktopTray(std::filesystem::path iconFolder) : iconFolder(std::move(iconFolder)) {}

DesktopTray::~DesktopTray() {
  // The bubbles are released before the library shuts down; left to the member's own destructor,
  // they would go after it.
  shown.clear();
  if (notify_is_initted()) notify_uninit();
}

void DesktopTray::Show(const Notification& notification, const NotificationChannel& channel) {
  // A failed connection isn't remembered, so the next notification tries again.
  if (!notify_is_initted() && !notify_init("Pallidora")) return LogWarning("This desktop has no notifications");

  Bubble bubble(notify_notification_new(notification.title.c_str(), notification.body.c_str(),
                                        IconFile(notification.smallIcon).c_str()));
  // The hint takes ownership of the new variant, so it isn't freed here.
  notify_notification_set_hint(bubble.get(), "image-path",
                               g_variant_new_string(IconFile(notification.largeIcon).c_str()));
  const bool isQuiet = channel.importance == NotificationImportance::Low;
  notify_notification_set_urgency(bubble.get(), isQuiet ? NOTIFY_URGENCY_LOW : NOTIFY_URGENCY_NORMAL);

  g_autoptr(GError) error = nullptr;
  if (notify_notification_show(bubble.get(), &error)) {
    // Only bubbles that were really shown are kept; a failed one is released on return.
    shown.push_back(std::move(bubble));
  } else {
    LogWarning("Cannot show the notification \"{}\": {}", notification.body, error ? error->message : "no service");
  }
}

void DesktopTray::Clear() {
  // Closing needs the live object, so the list is emptied only afterwards.
  for (const Bubble& bubble : shown) notify_notification_close(bubble.get(), nullptr);
  shown.clear();
}

}  // namespace pallidora
