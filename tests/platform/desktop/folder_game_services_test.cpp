/*
 * Tests saved games and scores kept as files in a folder that plays the part of the cloud.
 * Requests put their answers in a ResultQueue, and the helpers deliver it and hand the answer
 * back, so that a test reads as a row of plain calls. A service has to be signed in before its
 * requests can succeed. Conflicts are made by planting files of chosen ages beside the save.
 */
#include "platform/desktop/folder_game_services.h"

#include <gmock/gmock.h>

#include "engine/base/files.h"
#include "support/temporary_folder.h"

namespace pallidora {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using enum SavedGameStatus;

class FolderGameServicesTest : public testing::Test {
 protected:
  FolderGameServicesTest() { fs::create_directory(cloud); }

  // Makes a request and returns its result, which must not come before the next frame.
  template <typename Result>
  Result Await(auto request) {
    std::optional<Result> result;
    request([&](Result value, auto&&...) { result = value; });
    // An answer given during the request itself would be a failure. One that is still missing
    // after Deliver makes value() throw.
    EXPECT_FALSE(result);
    results.Deliver();
    return result.value();
  }
  bool SignIn(GameServices& account) {
    account.Activate();
    return Await<bool>([&](auto done) { account.SignIn(done); });
  }
  SavedGameStatus Open(ConflictPolicy policy) {
    return Await<SavedGameStatus>([&](auto done) { services.OpenSavedGame("Save", policy, done); });
  }
  SavedGameStatus Commit(const std::string& name, const std::string& bytes) {
    return Await<SavedGameStatus>([&](auto done) { services.CommitSavedGame(name, bytes, done); });
  }
  std::string Read() {
    // Three outcomes stay apart: no answer, a failed read, and an empty save, which reads as "".
    std::string text = "no answer";
    services.ReadSavedGame("Save", [&](auto status, auto& bytes) { text = status == Success ? bytes : "failed"; });
    results.Deliver();
    return text;
  }
  void Plant(const std::string& name, const std::string& bytes, std::chrono::hours age) {
    ASSERT_TRUE(WriteFileAtomically(cloud / name, bytes));
    // The file's time is set back by `age`, since the most recent save is judged by it.
    fs::last_write_time(cloud / name, fs::file_time_type::clock::now() - age);
  }

  // The order matters: the cloud path is built from the folder, and the services from the path and
  // the queue.
  TemporaryFolder folder;
  fs::path cloud = folder / "cloud";
  ResultQueue results;
  FolderGameServices services{cloud, results};
};

TEST_F(FolderGameServicesTest, SignsInOnlyToAUsableFolder) {
  Plant("file", "x", 0h);
  for (const fs::path& unusable : {fs::path(), fs::path("."), cloud / "missing", cloud / "file"}) {
    FolderGameServices account(unusable, results);
    EXPECT_FALSE(SignIn(account)) << unusable;
    EXPECT_FALSE(account.IsSignedIn());
  }
  // `services` has not signed in itself, so it must turn the commit away.
  EXPECT_EQ(Commit("Save", "planet"), AuthenticationError);
  EXPECT_TRUE(SignIn(services));
}

TEST_F(FolderGameServicesTest, ReadsBackTheLastCommitAndStaysInItsFolder) {
  SignIn(services);
  EXPECT_EQ(Open(ConflictPolicy::MostRecentlySaved), Success);
  // A save that does not exist yet opens with success and reads as empty.
  EXPECT_EQ(Read(), "");
  EXPECT_EQ(Commit("Save", "a long first planet"), Success);
  // Shorter than the commit before, so any leftover of the longer text would show in the read.
  EXPECT_EQ(Commit("Save", "second"), Success);
  // The name would lead out of the cloud folder. The commit succeeds, but it may neither replace
  // "Save" nor land in the folder above.
  EXPECT_EQ(Commit("../Save", "stray"), Success);
  EXPECT_EQ(Read(), "second");
  EXPECT_FALSE(fs::exists(folder / "Save.sav"));
}

TEST_F(FolderGameServicesTest, AFolderThatHasGoneIsAFailureAndNotAnEmptyCloud) {
  SignIn(services);
  // fs::remove takes only an empty folder, so this comes before any commit.
  fs::remove(cloud);
  EXPECT_EQ(Open(ConflictPolicy::ChooseUnmerged), InternalError);
  EXPECT_EQ(Read(), "failed");
  EXPECT_EQ(Commit("Save", "planet"), InternalError);
}

TEST_F(FolderGameServicesTest, ThePolicyPicksTheWinnerOfAConflictAndTheLoserIsKept) {
  struct Case {
    ConflictPolicy policy;
    std::chrono::hours ageOfCopy;
    const char *winner, *loser;
  };
  SignIn(services);
  // The original is 5 hours old. ChooseUnmerged takes the copy although it is older, at 9 hours.
  // By time, the original beats a copy of 9 hours and loses to one of 1 hour. That last loser is
  // Save.sav again, whose first kept name is taken, hence the "-2".
  for (const Case& test : {Case{ConflictPolicy::ChooseUnmerged, 9h, "copy", "Save.sav.superseded"},
                           Case{ConflictPolicy::MostRecentlySaved, 9h, "original", "Save (conflict).sav.superseded"},
                           Case{ConflictPolicy::MostRecentlySaved, 1h, "copy", "Save.sav-2.superseded"}}) {
    Plant("Save.sav", "original", 5h);
    Plant("Save (conflict).sav", "copy", test.ageOfCopy);
    // This and the empty file below are the newest of the four, so they would win by time if they
    // were counted as copies of "Save".
    Plant("Saved.sav", "unrelated", 0h);
    Plant("Save (arriving).sav", "", 0h);
    EXPECT_EQ(Open(test.policy), Success);
    EXPECT_EQ(Read(), test.winner);
    EXPECT_TRUE(fs::exists(cloud / test.loser));
    EXPECT_FALSE(fs::exists(cloud / "Save (conflict).sav"));
  }
}

TEST_F(FolderGameServicesTest, TheLeaderboardKeepsTheBestScore) {
  SignIn(services);
  // The 4 after the 12 is still answered with success, but leaves the file as it was.
  for (const int score : {9, 12, 4}) {
    EXPECT_TRUE(Await<bool>([&](auto done) { services.ReportScore("species", score, done); }));
  }
  EXPECT_EQ(ReadFile(cloud / "species.score"), "12\n");
}

}  // namespace
}  // namespace pallidora
