/*
 * Puts a whole device together from fakes, so the game can run without real services. Most fakes
 * simply record the calls they get in public fields, which a test reads afterwards or sets
 * beforehand. The ads, the consent form and the game services share one result queue. A test of a
 * restart calls EndProcess between two runs on the same platform, which keeps what would survive
 * and drops the rest.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/cached_preferences.h"
#include "platform/platform.h"
#include "support/fake_ads.h"
#include "support/fake_game_services.h"
#include "support/temporary_folder.h"

namespace pallidora {

struct FakePreferences : CachedPreferences {
  // The set of names is ignored because the whole map is copied. On failure stored keeps its
  // previous values and flushes does not rise, so flushes counts successes only.
  bool Store(const Values& current, const std::set<std::string>&) override {
    if (flushFails) return false;
    stored = current;
    ++flushes;
    return true;
  }
  // Goes back to the last successful Store, as if the process had died before another one.
  void LoseUnflushedChanges() { Reset(stored); }

  bool flushFails = false;
  int flushes = 0;
  Values stored;
};

struct FakeDevice : Device {
  DeviceLanguage SystemLanguage() const override { return language; }
  std::string OperatingSystem() const override { return "Test OS 1.0"; }
  int VersionCode() const override { return versionCode; }
  std::string VersionText() const override { return versionText; }
  std::filesystem::path PrivateStoragePath() const override { return storage.Path(); }
  void CancelQuit() { quitRequested = false; }

  DeviceLanguage language = DeviceLanguage::English;
  int versionCode = 50000;
  std::string versionText = "5.0.0";
  // Lives as long as the device, so files written in one run are still there in the next.
  TemporaryFolder storage;
};

struct FakeAnalytics : Analytics {
  void Log(const AnalyticsEvent& event) override { events.push_back(event); }
  // Counts events equal to the given one as a whole, not merely those that share its name.
  int Count(const AnalyticsEvent& event) const { return static_cast<int>(std::ranges::count(events, event)); }

  std::vector<AnalyticsEvent> events;
};

struct FakeNotifications : Notifications {
  void RegisterChannel(const NotificationChannel& channel) override { channels.push_back(channel); }
  void Send(const Notification& notification) override { scheduled.push_back(notification); }
  // Emptying the list means that scheduled holds what is still due, not all that was ever sent.
  // Cancelling shown ones is merely counted.
  void CancelAllScheduled() override { scheduled.clear(); }
  void CancelAllShown() override { ++shownCancellations; }

  std::vector<NotificationChannel> channels;
  std::vector<Notification> scheduled;
  int shownCancellations = 0;
};

struct FakeShare : Share {
  struct Image {
    std::filesystem::path file;
    std::string title;
  };
  void ShareImage(const std::filesystem::path& file, const std::string& title) override {
    // Keeps the path, not the picture, so a test that reads the file must do so while it still
    // exists.
    images.push_back({file, title});
  }

  std::vector<Image> images;
};

struct FakeUrlOpener : UrlOpener {
  void Open(const std::string& url) override { urls.push_back(url); }

  std::vector<std::string> urls;
};

// A device in memory, whose services record what the game asked of them. It may outlive several runs of the game.
class FakePlatform : public Platform {
 public:
  const Settings& GetSettings() const override { return settings; }
  Device& GetDevice() override { return device; }
  Preferences& GetPreferences() override { return preferences; }
  GameServices& GetGameServices() override { return otherGameServices ? *otherGameServices : gameServices; }
  DirectAdNetwork& GetDirectAds() override { return directAds; }
  MediationAdNetwork& GetMediationAds() override { return mediationAds; }
  ConsentForm& GetConsentForm() override { return consentForm; }
  Analytics& GetAnalytics() override { return analytics; }
  Notifications& GetNotifications() override { return notifications; }
  Share& GetShare() override { return share; }
  UrlOpener& GetUrlOpener() override { return urlOpener; }
  void SetAdPresenter(AdPresenter* presenter) override { adPresenter = presenter; }
  ResultQueue& Results() { return results; }

  // Forgets what the end of a process would take with it. Call it between two runs.
  void EndProcess() {
    // Answers still waiting belong to the run that ended; left in the queue, their callbacks would
    // reach into objects that are gone.
    results.Clear();
    preferences.LoseUnflushedChanges();
    // Only the session ends. Saved games, recorded calls and the outcomes set by the test carry
    // over to the next run.
    gameServices.activated = gameServices.signedIn = false;
    device.CancelQuit();
  }

  Settings settings{.storePageUrl = "https://example.org/store",
                    .aboutUrl = "https://example.org/about",
                    .termsOfUseUrl = "https://example.org/terms",
                    .privacyPolicyUrl = "https://example.org/privacy",
                    .socialPageUrl = "https://example.org/social",
                    .photoProfileUrl = "https://example.org/photos",
                    .feedbackMailAddress = "feedback@example.org",
                    .adUnitId = "ad-unit",
                    .mediationAppKey = "0123abcde",
                    .leaderboardId = "species",
                    .cloudFolder = ""};
  FakeDevice device;
  FakePreferences preferences;
  // Holds a reference to the same queue as the ads and the consent form, so one Clear drops the
  // pending answers of them all.
  FakeGameServices gameServices{results};
  // Takes the place of `gameServices`, for a test of a real implementation on this fake device. It posts to
  // `Results()`.
  std::unique_ptr<GameServices> otherGameServices;
  FakeDirectAds directAds{results};
  FakeMediationAds mediationAds{results};
  FakeConsentForm consentForm{results};
  FakeAnalytics analytics;
  FakeNotifications notifications;
  FakeShare share;
  FakeUrlOpener urlOpener;
  // Not owned. It keeps the last value given to SetAdPresenter, and EndProcess leaves it alone.
  AdPresenter* adPresenter = nullptr;
};

}  // namespace pallidora
