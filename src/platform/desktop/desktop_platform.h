#pragma once

#include "platform/desktop/desktop_device.h"
#include "platform/desktop/desktop_tray.h"
#include "platform/desktop/file_analytics.h"
#include "platform/desktop/folder_game_services.h"
#include "platform/desktop/local_ad_networks.h"
#include "platform/desktop/local_consent_form.h"
#include "platform/desktop/pictures_share.h"
#include "platform/desktop/sqlite_preferences.h"
#include "platform/desktop/storage_lock.h"
#include "platform/desktop/system_opener.h"
#include "platform/desktop/user_folders.h"
#include "platform/platform.h"

namespace pallidora {

struct DesktopOptions {
  std::filesystem::path settingsFile;  // the one that comes with the game
  std::filesystem::path iconFolder;
  std::filesystem::path storageFolder = DefaultStorageFolder();
  std::filesystem::path picturesFolder = DefaultPicturesFolder();
  std::string openerProgram = "xdg-open";
};

// The services of a desktop computer. None of them uses the network.
class DesktopPlatform : public Platform {
 public:
  // Throws StartupError when the storage is taken or unusable, and DataError for a mistake in the settings.
  explicit DesktopPlatform(const DesktopOptions& options);

  const Settings& GetSettings() const override { return settings; }
  Device& GetDevice() override { return device; }
  Preferences& GetPreferences() override { return preferences; }
  GameServices& GetGameServices() override { return gameServices; }
  DirectAdNetwork& GetDirectAds() override { return directAds; }
  MediationAdNetwork& GetMediationAds() override { return mediationAds; }
  ConsentForm& GetConsentForm() override { return consentForm; }
  Analytics& GetAnalytics() override { return analytics; }
  Notifications& GetNotifications() override { return notifications; }
  Share& GetShare() override { return share; }
  UrlOpener& GetUrlOpener() override { return opener; }
  void SetAdPresenter(AdPresenter* presenter) override { adStage.SetPresenter(presenter); }

 private:
  void Advance(float deltaSeconds) override;

  StorageLock lock;  // first, so that a second copy touches nothing
  Settings settings;
  DesktopDevice device;
  SqlitePreferences preferences;
  FolderGameServices gameServices;
  AdStage adStage{results};
  LocalDirectAds directAds{adStage, results};
  LocalMediationAds mediationAds{adStage};
  SystemClock clock;
  LocalConsentForm consentForm;
  FileAnalytics analytics;
  DesktopTray tray;
  ScheduledNotifications notifications{tray};
  SystemOpener opener;
  PicturesShare share;
};

}  // namespace pallidora
