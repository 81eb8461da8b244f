/*
 * Starts the game on a small set of tables, with rows added by the tests, and checks the links
 * between tables, campaign dates, missions, event rewards and localized texts. Added rows take
 * effect at the next launch, so content is changed first and launched afterwards. The clock, in
 * contrast, can be moved while the game runs.
 */
#include "engine/base/data_error.h"
#include "foundation/text/localization_manager.h"
#include "foundation/text/localize.h"
#include "support/planet_test.h"

namespace pallidora {
namespace {

using TableManagerTest = PlanetTest;

TEST_F(TableManagerTest, ContentThatDoesNotFitTogetherStopsStartUp) {
  const struct {
    const char *table, *line, *error;
  } cases[] = {
      {"daily_rewards", "2,777,1,0", R"(daily_rewards.csv, line 3, column 1: "777" is not an id of item.csv)"},
      {"event_control", "9,0,0,Merge,9,2024-01-01,2024-01-02", "is not an id of merge_event.csv"},
      {"special_monster", "3,Prehistory,2,1", "twice"},
      {"mission_queue", "7,Conch,,1,12,1", "mission_queue.csv has no row 4"},
      {"mission_queue", "2", "row 2: no mission for group 0"},
  };
  for (const auto& [table, line, error] : cases) {
    // Starts afresh, so that the bad row of the previous case cannot cause this one's error.
    content = SmallWorld();
    content.Add(table, line);
    EXPECT_THAT([&] { Launch(); }, testing::ThrowsMessage<DataError>(HasSubstr(error)));
  }
  content = SmallWorld();
  content.tiles += "\n30,0,99,Default,,";
  EXPECT_THAT([&] { Launch(); }, testing::ThrowsMessage<DataError>(HasSubstr("tiles.csv, line 242, column 2")));
}

TEST_F(TableManagerTest, ACampaignRunsStrictlyBetweenItsDates) {
  content.Add("event_control", "1,0,0,Merge,1,2022-02-01 06:30:00,2022-03-01");
  Launch();
  const DateTime start = MakeDateTime(2022, 2, 1, 6, 30);
  // An end date without a time lasts until 23:59:59 of that day, and that last second is itself
  // outside.
  const DateTime end = MakeDateTime(2022, 3, 1, 23, 59, 59);
  for (const auto& [now, isCurrent] : {std::pair(start, false), {start + 1s, true}, {end - 1s, true}, {end, false}}) {
    clock.Set(now);
    EXPECT_EQ(player().CheckEventByID(1), isCurrent);
  }
  EXPECT_EQ(GlobalDefine::GetEventEndTime(1), end);
  EXPECT_EQ(GlobalDefine::GetEventEndTime(2), kMinDateTime);
}

TEST_F(TableManagerTest, AMissionsTypeFollowsTheFirstCampaignAndItsRewardTheLastRow) {
  EXPECT_EQ(Tables().GetMissionTypeByID(1), MissionType::Recycle);
  // The campaigns share their dates, so the order of the rows decides between them and not the
  // dates or ids.
  content.Add("event_control", "7,0,0,Login,0,2024-01-01,2025-01-01");
  content.Add("event_control", "1,0,0,Merge,1,2024-01-01,2025-01-01");
  content.Add("event_control", "2,0,0,Collect,2,2024-01-01,2025-01-01");
  Launch();
  EXPECT_EQ(Tables().GetMissionTypeByID(1), MissionType::Conch);
  EXPECT_EQ(Tables().GetMissionReward(1).id, Small::Bottle);

  // One more row at the end is enough to change the reward from the bottle to the conch.
  content.Add("event_control", "8,0,0,Login,0,2024-01-01,2025-01-01");
  Launch();
  EXPECT_EQ(Tables().GetMissionReward(1).id, Item::Conch);
}

TEST_F(TableManagerTest, TheEventBoxFallsBackToItsFirstRowAndChangesAtNewYear) {
  EXPECT_THAT(Tables().GetEventADReward(9), ElementsAre(PlayerItem{Small::Can, 1}));
  // No launch is needed here: the reward is chosen by the date at the time of the call.
  clock.Set(MakeDateTime(2022, 2, 1));
  EXPECT_THAT(Tables().GetEventADReward(1), ElementsAre(PlayerItem{Item::RedEnvelope, 2}));
}

TEST_F(TableManagerTest, TextsFollowThePlayersLanguage) {
  // The German text is followed by the id of a row in de_article for a sentence, or by a gender
  // for a noun. A noun may add a declined form, as Hasen for Hase.
  content.Add("localization", "1,zh,Hello<>{0} {1}{2} {x,cn,ja,ko,es,fr,ru,Hallo<>{0},2");
  content.Add("localization", "2,zh,hen,cn,ja,ko,es,fr,ru,Huhn,Neutrum");
  content.Add("localization", "3,zh,hare,cn,ja,ko,es,fr,ru,Hase,Maskulinum,Hasen");
  content.Add("de_article", "Accusative,2,den,die,das,");
  Start();
  // The inserted "{1}" is not filled in a second time, a placeholder without an argument stays as
  // it is, and <> becomes a line break.
  EXPECT_EQ(Localize(1, "{1}", 7), "Hello\n{1} 7{2} {x");
  EXPECT_EQ(Localize(999), "");
  EXPECT_EQ(LocalizationManager::ApendSentence(1, 2), "hen");

  player().SetLanguage(DeviceLanguage::German);
  EXPECT_EQ(Localize(1, "du"), "Hallo\ndu");
  EXPECT_EQ(LocalizationManager::ApendSentence(1, 2), "das Huhn");
  EXPECT_EQ(LocalizationManager::ApendSentence(1, 3), "den Hasen");
  // With the two swapped, text 2 ends in a gender where the sentence needs an article row.
  EXPECT_THROW(LocalizationManager::ApendSentence(2, 1), DataError);
}

}  // namespace

}  // namespace pallidora
