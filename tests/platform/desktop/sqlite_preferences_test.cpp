/*
 * Tests that preferences reach the database file whole or not at all, through a full disk, damage
 * and sudden kills. A save and its number are flushed together, so that the number read back tells
 * which text must be there. Checks open the file with a fresh object, which sees what was written
 * to disk and not what another object holds in memory.
 */
#include "platform/desktop/sqlite_preferences.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <random>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "platform/desktop/startup_error.h"
#include "support/environment.h"
#include "support/temporary_folder.h"

namespace pallidora {
namespace {

// As large as a real save, and different in every page from its neighbours.
std::string SaveNumber(int number) {
  std::string text;
  while (text.size() < 30'000) text += std::to_string(number) + ',';
  return text;
}

class SqlitePreferencesTest : public testing::Test {
 protected:
  void Save(const std::string& text) {
    // Closed again on return, so nothing of this object is left when the test opens the file
    // itself.
    SqlitePreferences preferences(file);
    preferences.SetString("Save", text);
    ASSERT_TRUE(preferences.Flush());
  }
  std::string Load() { return SqlitePreferences(file).GetString("Save"); }

  // Saves on and on from `number`, writing each number to `report` once its flush has returned.
  [[noreturn]] void SaveUntilKilled(int number, int report) {
    SqlitePreferences preferences(file);
    for (;; ++number) {
      // Both keys go into one flush, so a file with the number of one save and the text of another
      // would show a torn write.
      preferences.SetString("Save", SaveNumber(number));
      preferences.SetInt("Number", number);
      // The number is reported only after its flush, so each number in the pipe stands for a
      // finished save. Code 1 tells a failure of the saver's own from a kill.
      if (!preferences.Flush() || write(report, &number, sizeof number) < 0) _exit(1);
    }
  }

  TemporaryFolder folder;
  std::filesystem::path file = folder / "prefs.db";
};

TEST_F(SqlitePreferencesTest, KeepsExactlyWhatWasFlushed) {
  using namespace std::string_literals;
  // The s suffix keeps the zero byte and what follows it, where a plain C string would end. The
  // quote at the front would break a statement put together from text.
  const std::string awkward = "'); DROP TABLE prefs; --\0\xff"s;
  {
    SqlitePreferences preferences(file);
    preferences.SetInt("Number", -7);
    preferences.SetString("Digits", "007");
    preferences.SetString("Empty", "");
    preferences.SetString(awkward, awkward);
    preferences.SetInt("Deleted", 1);
    ASSERT_TRUE(preferences.Flush());
    preferences.DeleteKey("Deleted");
    ASSERT_TRUE(preferences.Flush());
    // Left without a flush when the object goes, so it must not be in the file.
    preferences.SetInt("Unflushed", 1);
  }
  const SqlitePreferences preferences(file);
  EXPECT_EQ(preferences.GetInt("Number"), -7);
  EXPECT_EQ(preferences.GetString("Digits"), "007");
  // "007" was stored as text, so reading it as a number gives the default, 3.
  EXPECT_EQ(preferences.GetInt("Digits", 3), 3);
  EXPECT_EQ(preferences.GetString(awkward), awkward);
  EXPECT_TRUE(preferences.HasKey("Empty"));
  EXPECT_FALSE(preferences.HasKey("Deleted"));
  EXPECT_FALSE(preferences.HasKey("Unflushed"));
}

TEST_F(SqlitePreferencesTest, AFullDiskIsReportedLeavesTheLastSaveAndIsTriedAgain) {
  Save("old");
  SqlitePreferences preferences(file);
  preferences.SetInt("Number", 1);
  preferences.SetString("Save", SaveNumber(1) + SaveNumber(2));

  const LogRecorder log(LogLevel::Error);
  rlimit unlimited{};
  getrlimit(RLIMIT_FSIZE, &unlimited);
  // A limit on file size plays the full disk: the old save fits in 40,000 bytes, the new one of
  // over 60,000 does not. The hard limit is kept, so that the soft one can be raised again.
  const rlimit full{40'000, unlimited.rlim_max};
  // By default this signal ends the process. Ignored, it lets the write fail with an error
  // instead.
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &full);
  const bool flushed = preferences.Flush();
  setrlimit(RLIMIT_FSIZE, &unlimited);
  std::signal(SIGXFSZ, handler);

  EXPECT_FALSE(flushed);
  EXPECT_TRUE(log.Contains("prefs.db"));
  EXPECT_EQ(Load(), "old");
  // The number alone would have fitted, but it belongs to the flush that failed and must be
  // missing too.
  EXPECT_FALSE(SqlitePreferences(file).HasKey("Number"));

  // Nothing is set again: the object still holds the changes that it could not write.
  EXPECT_TRUE(preferences.Flush());
  EXPECT_EQ(Load(), SaveNumber(1) + SaveNumber(2));
}

TEST_F(SqlitePreferencesTest, EveryDamagedFileIsKeptAside) {
  Save(SaveNumber(1));
  const std::string sound = *ReadFile(file);
  constexpr size_t kPage = 4096;
  // A file that is no database, one cut off at half its size, and one whose second page is
  // overwritten while its header stays intact. Each is kept under a new name, because the earlier
  // ones are still there.
  const std::pair<const char*, std::string> cases[] = {
      {"prefs.db.damaged", "This was never a database."},
      {"prefs.db-2.damaged", sound.substr(0, sound.size() / 2)},
      {"prefs.db-3.damaged", std::string(sound).replace(kPage, kPage, kPage, 'x')},
  };
  for (const auto& [keptAs, damaged] : cases) {
    ASSERT_TRUE(WriteFileAtomically(file, damaged));
    EXPECT_EQ(Load(), "");
    EXPECT_TRUE(ReadFile(folder / keptAs) == damaged) << keptAs;
    // After the damaged file has been moved aside, saving has to work at the old path again.
    Save("new");
    EXPECT_EQ(Load(), "new");
  }
}

TEST_F(SqlitePreferencesTest, AFileThatCannotBeOpenedIsNotTakenForDamaged) {
  // A folder at this path cannot be opened as a database, but it is not a damaged one either, so
  // it must stay where it is.
  std::filesystem::create_directory(file);
  EXPECT_THROW(Load(), StartupError);
  EXPECT_TRUE(std::filesystem::is_directory(file));
}

// PALLIDORA_KILLS sets the number of rounds.
TEST_F(SqlitePreferencesTest, AKillWhileSavingLeavesOneWholeSaveAndLosesNoFinishedOne) {
  const int kills = FromEnvironment("PALLIDORA_KILLS", 25);
  // The fixed seed gives the same series of delays in every run.
  std::mt19937 random(1);
  int loaded = 0;
  for (int round = 0; round < kills; ++round) {
    int reports[2];
    ASSERT_EQ(pipe(reports), 0);
    const pid_t saver = fork();
    ASSERT_GE(saver, 0);
    // The child goes on from the save that the last round loaded, so numbers keep rising from
    // round to round.
    if (saver == 0) SaveUntilKilled(loaded + 1, reports[1]);
    // While the parent held this end open, reading the pipe would never come to an end.
    close(reports[1]);

    int finished = 0;
    const auto readReport = [&] { return read(reports[0], &finished, sizeof finished) > 0; };
    // Waits for the first finished save, so that every kill comes after at least one.
    EXPECT_TRUE(readReport());
    usleep(std::uniform_int_distribution(0, 30'000)(random));
    kill(saver, SIGKILL);
    int status = 0;
    waitpid(saver, &status, 0);
    // Reads the reports still in the pipe. At its end read returns 0 and leaves the last number in
    // `finished`.
    while (readReport()) {
    }
    close(reports[0]);
    ASSERT_TRUE(WIFSIGNALED(status));

    const SqlitePreferences preferences(file);
    loaded = preferences.GetInt("Number");
    // The kill can fall after a save is complete but before its report. With 7 reported last, the
    // file may hold 7 or 8, while 6 would be a lost save.
    ASSERT_THAT(loaded, testing::AnyOf(finished, finished + 1)) << "round " << round;
    ASSERT_TRUE(preferences.GetString("Save") == SaveNumber(loaded)) << "round " << round;
  }
}

}  // namespace
}  // namespace pallidora
