/*
 * Puts the desktop services together from the options and the settings, and moves on those that
 * need time once per frame.
 */
#include "platform/desktop/desktop_platform.h"

namespace pallidora {
namespace {

Settings ReadSettings(const DesktopOptions& options) {
  Settings settings;
  settings.Read(options.settingsFile);
  // The player's own settings file is optional and is read after the one that comes with the game.
  if (const auto own = options.storageFolder / "settings.ini"; std::filesystem::exists(own)) settings.Read(own);
  return settings;
}

}  // namespace

// Members are built in the order the class declares them: the settings are read before
// gameServices needs the cloud folder, and the ad stage and clock exist before the consent form
// that uses them.
DesktopPlatform::DesktopPlatform(const DesktopOptions& options)
    : lock(options.storageFolder),
      settings(ReadSettings(options)),
      device(options.storageFolder),
      preferences(options.storageFolder / "prefs.db"),
      gameServices(ExpandHome(settings.cloudFolder), results),
      consentForm(options.storageFolder / "ad_consent", adStage, results, clock),
      analytics(options.storageFolder / "analytics.jsonl"),
      tray(options.iconFolder),
      opener(options.openerProgram),
      share(options.picturesFolder, opener) {}

void DesktopPlatform::Advance(float deltaSeconds) {
  adStage.Advance(deltaSeconds);
  consentForm.Advance();
  notifications.ShowDue();
  opener.CollectFinished();
}

}  // namespace pallidora
