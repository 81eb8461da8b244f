/*
 * Launches the game under different device and cloud conditions and checks which saved game it
 * ends up with. The cases share one cloud fake, reached through the platform, and move time with
 * frames, restarts and clock jumps. A typical case saves a game, copies its text into the cloud,
 * wipes the device and starts again. What was loaded then shows in the player data, and what was
 * written shows in the cloud's map and its commit count.
 */
#include "core/save/save_system.h"
#include "engine/base/files.h"
#include "support/planet_test.h"

namespace pallidora {
namespace {

using enum GameState;

struct StartUp : PlanetTest {
  // Leaves a game with 7 diamonds in the cloud and nothing on the device.
  std::string& MoveToNewDevice() {
    player().gainGameCoin(7);
    player().SaveRecord();
    // The copy has to be taken before everything is forgotten, as the local text is its source.
    // The reference points at the cloud's own entry, so a test can damage the saved game in place.
    std::string& copy = cloud.savedGames["Save"] = SaveSystem::LocalText();
    ForgetEverything();
    cloud.signInSucceeds = true;
    return copy;
  }

  FakeGameServices& cloud = platform.gameServices;
};

TEST_F(StartUp, NothingStartsOrIsSavedUntilTheTermsAreAccepted) {
  struct Terms : StartupPresenter {
    // Keeps the callback instead of calling it, which leaves the game waiting until the test
    // agrees by hand.
    void ShowTermOfUse(Action agreed) override { agree = agreed; }
    Action agree;
  };
  ForgetEverything();
  platform.device.language = DeviceLanguage::ChineseTraditional;
  Launch();
  game().presenter = std::make_unique<Terms>();
  for (int i = 0; i < 5; ++i) Frame(10);
  game().OnBackKey();
  EXPECT_EQ(game().CurrentGameState(), EGS_Init);
  EXPECT_TRUE(platform.device.IsQuitRequested());
  EXPECT_FALSE(SaveSystem::IsRecorded());

  static_cast<Terms&>(*game().presenter).agree();
  PlayThroughStartUp();
  // The device reports Traditional Chinese, and the game settles on its one Chinese setting.
  EXPECT_EQ(data().currentLanguage, DeviceLanguage::Chinese);
  EXPECT_EQ(data().Energy(), 50'000);
  EXPECT_EQ(data().LoginRewardsDays, 1);
  EXPECT_TRUE(data().isMusicOn);
}

TEST_F(StartUp, AFailedSignInIsNotTriedAgain) {
  Restart();
  EXPECT_EQ(cloud.signInRequests, 1);
}

TEST_F(StartUp, TheCloudGameIsFetchedOnlyWithoutALocalOne) {
  std::string& copy = MoveToNewDevice();
  Start();
  EXPECT_EQ(data().GameCoin, 7);
  player().SaveRecord();
  // This text is no valid save, so still finding 7 diamonds afterwards means the local game was
  // loaded.
  copy = "ignored";
  Start();
  EXPECT_EQ(data().GameCoin, 7);
}

TEST_F(StartUp, ACloudGameThatCannotBeFetchedIsNeverOverwritten) {
  std::string& copy = MoveToNewDevice();
  // The rounds break the fetch in three ways: opening fails, reading fails, and, for the null
  // entry, both succeed but the text has lost its last character.
  for (SavedGameStatus* failing : {&cloud.openStatus, &cloud.readStatus, static_cast<SavedGameStatus*>(nullptr)}) {
    failing ? void(*failing = SavedGameStatus::InternalError) : void(copy.pop_back());
    StartAfresh();
    // The cloud works again before the save, so zero commits show that the game holds back by
    // itself and not because of an outage.
    cloud.openStatus = cloud.readStatus = SavedGameStatus::Success;
    player().SaveRecord();
    Frame();
    EXPECT_EQ(data().GameCoin, 0);
    EXPECT_FALSE(GameController::CurrentAutoSave());
    EXPECT_EQ(cloud.commits, 0);
  }
}

TEST_F(StartUp, AnEmptyCloudTakesTheNewGameOneWriteAtATime) {
  cloud.signInSucceeds = true;
  StartAfresh();
  const auto settle = [&] {
    for (int i = 0; i < 3; ++i) Frame();
  };
  settle();
  bag().UpdateBag(Small::Can, 1);
  // Taken between two changes with no frame in between. After settling, the cloud still holds this
  // text: the second change is not sent on its own and waits for the next SaveRecord.
  const std::string first = SaveSystem::LocalText();
  bag().UpdateBag(Small::Can, 1);
  settle();
  EXPECT_EQ(cloud.savedGames["Save"], first);
  player().SaveRecord();
  settle();
  EXPECT_EQ(cloud.savedGames["Save"], SaveSystem::LocalText());
}

TEST_F(StartUp, AnUnreadableSaveIsKeptInAFileAndTheCloudGameOffered) {
  MoveToNewDevice();
  // Not Base64; a message cut short; a message without a player.
  for (const char* text : {"?!", "UgU=", "CAE="}) {
    platform.preferences.SetString("Save", text);
    platform.preferences.Flush();
    Start();
    EXPECT_EQ(data().GameCoin, 7);
    ASSERT_THAT(messages, ElementsAre(testing::StartsWith("unreadable:")));
    // The path starts after the first colon, so further colons inside it do no harm.
    EXPECT_EQ(ReadFile(messages[0].substr(messages[0].find(':') + 1)), text);
  }
}

TEST_F(StartUp, LoginDaysCompareOnlyTheDayOfTheMonth) {
  const struct {
    DateTime now;
    int streak, gifts;
  } logins[] = {{MakeDateTime(2024, 5, 15, 23), 1, 1},
                {MakeDateTime(2024, 5, 16), 2, 2},
                {MakeDateTime(2024, 6, 16), 2, 2},
                {MakeDateTime(2025, 1, 31), 1, 3},
                {MakeDateTime(2025, 3, 1), 2, 4}};
  for (const auto& [now, streak, gifts] : logins) {
    // Jumps by the difference to the present time, so the rows must stay in time order. 16 June
    // changes nothing after 16 May, as the day number is the same, while 1 March continues the
    // streak of 31 January because 1 follows 31.
    SpendInBackground(now - Now());
    EXPECT_EQ(std::pair(data().continousLoginDays, data().LoginRewardsDays), std::pair(streak, gifts));
  }
  EXPECT_EQ(Count(AchievementCounter::Public_Servant), 2);
  EXPECT_EQ(platform.analytics.Count(AnalyticsEvent::AppOpen()), 5);
}

TEST_F(StartUp, OnlyAnotherToolInterruptsTheRain) {
  using enum ControlState;
  int interruptions = 0;
  game().WateringInterrupted.Connect(this, [&] { ++interruptions; });
  // Choosing rain again, or putting it down for no tool, does not count. The single interruption
  // is the last step, from rain to snapshot.
  for (const ControlState tool :
       {ECS_ControlRain, ECS_ControlRain, ECS_None, ECS_Poison, ECS_ControlRain, ECS_Snapshot})
    game().SetCurrentControlState(tool);
  EXPECT_EQ(interruptions, 1);
}

}  // namespace

}  // namespace pallidora
