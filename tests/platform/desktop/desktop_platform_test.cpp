/*
 * Runs the desktop platform and its parts against real files and child processes, then reads back
 * what they left behind. The fixture gives each test a temporary folder, with the storage two
 * levels down in it, so that a parent folder can be shut as well. Parts that would reach the
 * player's desktop are replaced by a script, a fake opener or a small tray. Notifications take
 * their time from a variable that the test moves.
 */
#include "platform/desktop/desktop_platform.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "platform/desktop/startup_error.h"
#include "support/fake_platform.h"

namespace pallidora {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

// The exit code of `attempt`, run in a child process by a user whom permissions stop, which root is not.
int AsAnOrdinaryUser(const std::function<int()>& attempt) {
  constexpr uid_t kNobody = 65534;
  const pid_t child = fork();
  if (child == 0) {
    // The group is given up first, because a process that is no longer root may not change it.
    // Code 100 marks a failure to switch, apart from the codes of the attempts.
    if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(100);
    // _exit skips the exit handlers and the buffered output that the child has copied from the
    // test program.
    _exit(attempt());
  }
  int status = 0;
  waitpid(child, &status, 0);
  // A child ended by a signal gives -1, so a crash cannot pass for an exit code of 0.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class DesktopPlatformTest : public testing::Test {
 protected:
  // Must stay above `options`, whose initializer reads it.
  TemporaryFolder folder;
  DesktopOptions options{.settingsFile = AssetFolder() / "settings.ini", .storageFolder = folder / "data/pallidora"};
};

TEST_F(DesktopPlatformTest, ASecondCopyIsRefusedUntilTheFirstHasGone) {
  // The copy is destroyed as soon as it is built, so a successful start leaves nothing running.
  const auto start = [&] { DesktopPlatform copy(options); };
  {
    const DesktopPlatform first(options);
    EXPECT_THAT(start, testing::ThrowsMessage<StartupError>(HasSubstr("already running")));
    // The refused copy must not have taken the first one's place as the current platform.
    EXPECT_EQ(&Platform::Current(), &first);
  }
  EXPECT_NO_THROW(start());
}

TEST_F(DesktopPlatformTest, AStorageThatMayNotBeWrittenIsNamedAndLeftAsItWas) {
  const fs::path storage = options.storageFolder;
  {
    // This platform is gone by the end of the block. It would otherwise count as a running copy in
    // the cases below, and they would fail for the wrong reason.
    DesktopPlatform platform(options);
    platform.GetPreferences().SetString("Save", "planet");
    ASSERT_TRUE(platform.GetPreferences().Flush());
  }
  const std::optional<std::string> saved = ReadFile(storage / "prefs.db");
  // Open to all, but for the one part that each case shuts.
  for (const fs::path& part : {folder.Path(), folder / "data", storage, storage / "prefs.db"})
    fs::permissions(part, fs::perms::all);
  // The error has to name the storage folder, even where the part that was shut is the file in it
  // or the folder above. The last case asks for a folder that does not exist yet, inside a parent
  // where it cannot be created.
  const struct {
    fs::path shut, storage;
  } cases[] = {{storage, storage}, {storage / "prefs.db", storage}, {folder / "data", folder / "data/another"}};
  for (const auto& [shut, storageFolder] : cases) {
    constexpr fs::perms kWrite = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    fs::permissions(shut, kWrite, fs::perm_options::remove);
    // Only an exit code comes back from the child: 0 for the right error and folder, 1 for another
    // folder, 2 for another exception, 3 for no exception.
    const int outcome = AsAnOrdinaryUser([&] {
      try {
        DesktopOptions shutOut = options;
        shutOut.storageFolder = storageFolder;
        const DesktopPlatform platform(shutOut);
      } catch (const StorageNotWritable& error) {
        return error.folder == storageFolder ? 0 : 1;
      } catch (const std::exception&) {
        return 2;
      }
      return 3;
    });
    // Restored before the check, so that the next case has just its own part shut.
    fs::permissions(shut, kWrite, fs::perm_options::add);
    EXPECT_EQ(outcome, 0) << shut;
  }
  EXPECT_EQ(ReadFile(storage / "prefs.db"), saved);
  std::vector<std::string> kept;
  for (const auto& entry : fs::directory_iterator(storage)) kept.push_back(entry.path().filename());
  // Neither the first run nor the refused ones may leave another file beside the database.
  EXPECT_THAT(kept, ElementsAre("prefs.db"));
}

TEST_F(DesktopPlatformTest, TheLastSaveReachesTheCloudFolderOfThePlayersOwnSettings) {
  // The cloud folder is named in the settings inside the storage folder, not in the file that
  // options.settingsFile points to.
  ASSERT_TRUE(WriteFileAtomically(options.storageFolder / "settings.ini", "cloud_folder = " + folder.Path().string()));
  DesktopPlatform platform(options);
  GameServices& services = platform.GetGameServices();
  services.Activate();
  services.SignIn([](bool, auto&) {});
  platform.Pump();
  // No Pump follows this request, so FinishRequests has to deliver its answer and also carry out
  // the commit that the answer makes.
  services.OpenSavedGame("Save", ConflictPolicy::MostRecentlySaved,
                         [&](auto) { services.CommitSavedGame("Save", "planet", [](auto) {}); });
  platform.FinishRequests();
  EXPECT_EQ(ReadFile(folder / "Save.sav"), "planet");
}

TEST_F(DesktopPlatformTest, AnalyticsAreLinesOfJsonInABoundedFile) {
  constexpr size_t kMaxBytes = 500;
  FileAnalytics analytics(folder / "log", kMaxBytes);
  // Fifty events are more than 500 bytes, so earlier lines have to move to log.old, and the limit
  // holds for each of the two files.
  for (int i = 0; i < 50; ++i) analytics.Log(AnalyticsEvent::AppOpen());
  analytics.Log({"spend", {{"text", "\"5\\\n"}, {"number", 5}}});

  EXPECT_THAT(*ReadFile(folder / "log"),
              EndsWith(R"(Z","event":"spend","parameters":{"text":"\"5\\\u000a","number":5}})" + std::string("\n")));
  EXPECT_LE(fs::file_size(folder / "log"), kMaxBytes);
  EXPECT_LE(fs::file_size(folder / "log.old"), kMaxBytes);
}

TEST_F(DesktopPlatformTest, TheOpenerGetsAUrlUntouchedAndItsFailuresAreLogged) {
  // The script appends each argument with a "|" after it to a file named after itself, then exits
  // with 3 so that there is a failure to log.
  ASSERT_TRUE(WriteFileAtomically(folder / "opener", "#!/bin/sh\nprintf '%s|' \"$@\" >> \"$0.got\"\nexit 3\n"));
  fs::permissions(folder / "opener", fs::perms::owner_all);
  const LogRecorder log;
  SystemOpener opener(folder / "opener");
  // The opener could take this for an option, so it must be refused before the script is started.
  opener.Open("--help");
  opener.Open("https://example.org/$(echo a); b");
  while (opener.CollectFinished()) std::this_thread::sleep_for(1ms);
  SystemOpener(folder / "missing").Open("https://example.org");

  // One bar at the end means one argument. Had a shell read the URL, $(echo a) would have become
  // "a" and the text would have been split at the semicolon.
  EXPECT_EQ(ReadFile(folder / "opener.got"), "https://example.org/$(echo a); b|");
  EXPECT_THAT(log.lines, ElementsAre(HasSubstr("not a URL"), HasSubstr("could not open"), HasSubstr("Cannot start")));
}

TEST_F(DesktopPlatformTest, EachSharedPictureGetsItsOwnCopyWhichIsOpened) {
  FakeUrlOpener opener;
  PicturesShare share(folder / "My Pictures", opener);
  // There is no photo.png yet, so nothing may be opened.
  share.ShareImage(folder / "photo.png", "#Title");
  EXPECT_TRUE(opener.urls.empty());
  // Both rounds write to the same source path, so a share that kept only the path, or reused a
  // file name, would lose "first".
  for (const char* picture : {"first", "second"}) {
    ASSERT_TRUE(WriteFileAtomically(folder / "photo.png", picture));
    share.ShareImage(folder / "photo.png", "#Title");
  }

  std::vector<std::string> copies;
  for (const auto& entry : fs::directory_iterator(folder / "My Pictures")) copies.push_back(*ReadFile(entry));
  EXPECT_THAT(copies, testing::UnorderedElementsAre("first", "second"));
  // The '#' of the title is dropped from the file name, and the space in the folder is
  // percent-encoded in the URL.
  const auto isCopy = testing::MatchesRegex("file:///.*/My%20Pictures/Title_.*\\.png");
  EXPECT_THAT(opener.urls, ElementsAre(isCopy, isCopy));
}

TEST(ScheduledNotifications, ShowOnceWhenDueUnlessCancelled) {
  // Joins the bodies it is shown, so one string tells both their order and any repeat.
  struct Tray : NotificationTray {
    void Show(const Notification& notification, const NotificationChannel&) override { shown += notification.body; }
    void Clear() override { shown.clear(); }
    std::string shown;
  } tray;
  ScheduledNotifications::TimePoint now;
  ScheduledNotifications notifications(tray, [&] { return now; });
  const auto shownAfter = [&](std::chrono::seconds time) {
    now += time;
    notifications.ShowDue();
    return tray.shown;
  };
  notifications.RegisterChannel({.id = "news"});
  notifications.Send({.channelId = "news", .body = "b", .delay = 20s});
  notifications.Send({.channelId = "news", .body = "a", .delay = 10s});
  notifications.Send({.channelId = "news", .body = "c", .delay = 90s});
  // This channel is not registered, so "x" must not appear although its time comes.
  notifications.Send({.channelId = "unknown", .body = "x", .delay = 10s});

  EXPECT_EQ(shownAfter(9s), "");
  // At 20 seconds both are due, and "a", due at 10, goes before "b", although it was sent later. A
  // second on, neither is shown again.
  EXPECT_EQ(shownAfter(11s), "ab");
  EXPECT_EQ(shownAfter(1s), "ab");
  // "c" is still waiting for its 90 seconds, so the hour that passes below would show it had it
  // not been cancelled.
  notifications.CancelAllScheduled();
  notifications.CancelAllShown();
  EXPECT_EQ(shownAfter(1h), "");
}

TEST(DesktopDevice, KnowsTheLanguageOfALocale) {
  using enum DeviceLanguage;
  // The language is compared as a whole, so "kok" is not taken for "ko". For Chinese the territory
  // decides between the scripts, and an encoding such as ".UTF-8" makes no difference.
  const std::pair<const char*, DeviceLanguage> cases[] = {{"de_AT.UTF-8", German},
                                                          {"ko", Korean},
                                                          {"zh_CN", ChineseSimplified},
                                                          {"zh_HK.UTF-8", ChineseTraditional},
                                                          {"kok_IN", Unknown},
                                                          {"C", Unknown},
                                                          {"", Unknown}};
  for (const auto& [locale, language] : cases) EXPECT_EQ(LanguageOfLocale(locale), language) << locale;
}

}  // namespace
}  // namespace pallidora
