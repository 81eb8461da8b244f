/*
 * Checks the life of a mission: stored missions refill with time, CheckNewMission issues one,
 * progress completes it, and GetReward or SetGiveUpMission makes way for the next. The first
 * mission asks for cans and the second sets tiles on fire. Restarts in between show which of this
 * is saved.
 */
#include "support/planet_test.h"

namespace pallidora {
namespace {

struct Missions : PlanetTest {
  static MissionData& missions() { return data().missionData; }
  static TileList Burning() {
    return player().TilesWhere([](const TileGround& tile) { return tile.HasEffect(TileGroundEffectType::Fire); });
  }
  static void ReportCan() { player().UpdateMissionProgress(MissionType::Recycle, Small::Can); }
  // Gives up the first mission to reach the wildfire, which is second in the queue. A failed
  // ASSERT leaves only this helper and not the calling test.
  static void StartWildfire() {
    missions().CheckNewMission();
    missions().SetGiveUpMission();
    ASSERT_TRUE(missions().CheckNewMission());
  }
};

TEST_F(Missions, TheStoreRefillsWithTime) {
  const struct {
    int stored, wait, ticks, storedAfter, waitAfter;
  } cases[] = {{3, 100, 99, 3, 1}, {3, 100, 150, 4, 350}, {3, 100, 1000, 5, 0}, {4, 0, 1, 5, 400}, {5, 0, 1, 5, 0}};
  for (const auto& [stored, wait, ticks, storedAfter, waitAfter] : cases) {
    missions().StoredMissionCount = stored;
    missions().missionTicks = wait;
    RunTicks(ticks);
    EXPECT_EQ(std::pair(missions().StoredMissionCount, missions().missionTicks), std::pair(storedAfter, waitAfter));
  }
}

TEST_F(Missions, OnlyTheRightProgressOnARunningMissionCompletesItAndOnlyOnce) {
  player().UpdateMissionProgress(MissionType::Conch);
  ASSERT_TRUE(missions().CheckNewMission());
  player().UpdateMissionProgress(MissionType::Recycle, Small::Bottle);
  player().UpdateMissionProgress(MissionType::Conch);
  ReportCan();
  // One can is not enough, so this early claim must pay nothing; the single Conch at the end
  // confirms it.
  missions().GetReward();
  EXPECT_FALSE(missions().IsMissionComplete);
  for (int i = 0; i < 3; ++i) ReportCan();
  EXPECT_TRUE(missions().showResultUI);
  // A completed mission blocks the next one until its reward is taken.
  EXPECT_FALSE(missions().CheckNewMission());

  missions().GetReward();
  player().UpdateMissionProgress(MissionType::Wildfire);  // not issued yet
  missions().StoredMissionCount = 0;
  ReportCan();
  EXPECT_FALSE(missions().IsMissionComplete);
  EXPECT_EQ(bag().CheckItemQuantity(Item::Conch), 1);
  EXPECT_EQ(Count(AchievementCounter::Ragpicker), 1);
}

TEST_F(Missions, RainEndsAWildfireAndTheQueueStartsOverAtOne) {
  StartWildfire();
  ASSERT_THAT(Burning(), SizeIs(3));
  // Rain on the burning tiles completes the mission by itself, with no progress reported by the
  // test.
  for (TileGround* tile : Burning()) tile->Rain();
  missions().GetReward();
  EXPECT_EQ(data().GameCoin, 2);
  missions().SetGiveUpMission();
  EXPECT_EQ(missions().CurrentMissionID, 1);
}

TEST_F(Missions, GivingUpAWildfireAfterARestartPutsItOut) {
  StartWildfire();
  Restart();
  EXPECT_FALSE(missions().CheckNewMission());
  ASSERT_THAT(Burning(), SizeIs(3));
  missions().SetGiveUpMission();
  EXPECT_THAT(Burning(), IsEmpty());
}

TEST_F(Missions, TheMissionAfterOneGivenUpIsStillIssuedAfterARestart) {
  missions().CheckNewMission();
  missions().SetGiveUpMission();
  // Start is used without a save by the test, so giving up must have stored the move to the second
  // mission. The three fires show which mission was issued.
  Start();
  EXPECT_TRUE(missions().CheckNewMission());
  EXPECT_THAT(Burning(), SizeIs(3));
}

TEST_F(Missions, ACampaignKeepsItsPointsOnlyWhileItRuns) {
  content.Add("event_control", "1,0,0,Merge,1,2024-05-20,2024-06-20");
  content.Add("event_control", "2,0,0,Collect,2,2024-05-01,2024-05-19");
  StartAfresh();
  missions().CheckNewMission();
  // Completes the mission without progress; its reward adds one point to the running Collect
  // campaign.
  missions().MissionComplete();
  missions().GetReward();
  Restart();
  EXPECT_EQ(player().GetCollectEventData(2)->GetCollectCount(), 1);
  EXPECT_EQ(player().GetMergeEventData(1), nullptr);
  // A week later the Collect campaign has ended and the Merge campaign, which opens on May 20, has
  // begun.
  Restart(std::chrono::days(7));
  EXPECT_EQ(player().GetCollectEventData(2), nullptr);
  EXPECT_NE(player().GetMergeEventData(1), nullptr);
}

}  // namespace

}  // namespace pallidora
