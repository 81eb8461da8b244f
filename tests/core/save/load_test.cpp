/*
 * Checks that old, damaged and differently versioned saves load into a playable game. LoadBytes
 * stores a save and stops one frame into the launch, so a test sees what loading and migration did
 * before any play; PlayThroughStartUp then carries on. Loading reports through messages:
 * "repaired:" with a path when something had to be dropped, or a number for each migration step it
 * announces. A sound save gives none.
 */
#include "core/save/save_system.h"
#include "save_fixtures.h"
#include "support/planet_test.h"

namespace pallidora {
namespace {

struct Load : PlanetTest {
  // Launches with the present game altered, and stops as soon as it is loaded.
  void Reload(const std::function<void(SaveData&, PlayerData&)>& alter) {
    // Saves first, because the game to be altered is decoded from the stored text and not taken
    // from memory.
    player().SaveRecord();
    SaveData save = SaveSystem::load(SaveSystem::LocalText());
    alter(save, *save.playerData);
    LoadBytes(EncodeSave(save));
  }
  void LoadBytes(const std::string& bytes) {
    StoreSave(*this, bytes);
    Launch();
    Frame();
    // Still in the loading state, so counts such as _DeadCount can be compared exactly.
    ASSERT_EQ(game().CurrentGameState(), GameState::EGS_Load);
  }
};

TEST_F(Load, TheSaveOfTheFirstReleaseStillLoadsWhole) {
  LoadBytes(FirstReleaseSave());
  EXPECT_THAT(messages, IsEmpty());
  EXPECT_EQ(data().Energy(), 1234.5f);
  EXPECT_EQ(data().GameCoin, 42);
  EXPECT_EQ(data().GameTime, MakeDateTime(2024, 5, 15, 9));
  EXPECT_EQ(data().currentLanguage, DeviceLanguage::German);
  EXPECT_EQ(data().Decorations.at(player().GetDecorationKeyByValue({1.5f, 2, 2})).LastTime, 72h);
  // The saved creature must point at the live tile and not at a copy of it.
  EXPECT_EQ(data().NextMonsterData->_Parent.Get(), &Tile(5, 5));
  EXPECT_EQ(Tile(5, 5).GetMonsterData(Small::Rabbit)->_DeadCount, 9000);
  EXPECT_EQ(&Tile(10, 10).AreaCentre(), &Tile(11, 9));
  EXPECT_EQ(visitors().CurrentHotelDiamond(), 3);
  EXPECT_THAT(player().monsterIllustration.at(Small::Rabbit).fileList, ElementsAre("0", "2"));
  // Its counters from before the bag have moved in.
  EXPECT_EQ(bag().CheckItemQuantity(Item::Meteor), 2);
  EXPECT_EQ(bag().CheckItemQuantity(Small::RabbitDna), 4);
  PlayThroughStartUp();
}

TEST_F(Load, ChoicesAndSpentAllowancesSurviveARestart) {
  data().graphicLevel = GraphicLevel::Low;
  // Zero must be saved as a value of its own: read as absent, it would turn back into a new
  // player's allowance.
  data().EventADFreeTimes = data().seasonEventData.MeteorCollectTimes = visitors()._GoodShipCapital = 0;
  Restart();
  EXPECT_EQ(data().graphicLevel, GraphicLevel::Low);
  EXPECT_FALSE(data().IsGetLoginRewards);
  EXPECT_EQ(data().EventADFreeTimes + data().seasonEventData.MeteorCollectTimes + visitors()._GoodShipCapital, 0);
}

TEST_F(Load, WhatTheTablesLackIsDroppedAndTheRestLoads) {
  Spawn(Small::Deer, Tile(5, 5));
  Spawn(Small::Rabbit, Tile(5, 5));
  Reload([](SaveData& save, PlayerData& data) {
    data.GameCoin = 7;
    data.ItemBag = {{777, 1}, {Small::Can, 2}};
    data.WindmillLevel = 99;
    data.missionData.CurrentMissionID = 99;
    data.currentLanguage = DeviceLanguage{3};
    // Shorter than the present list of counters; the third value must still reach Biologist, and
    // the others start from nothing.
    data._AchievementCounter = {0, 0, 5};
    save.monsterIllustration.at(Small::Deer).fileList = {"../../x", "1"};
    // The result is used without a check, so tile 5005 must be in the save.
    TileGroundData& tile = *std::ranges::find(save.tileGroundDatas, 5005, &TileGroundData::_AreaTag);
    tile._CurrentGroundType = GroundType{500};
    // The deer was spawned first and so comes first here. It gets an id that no table has and is
    // dropped, while the rabbit only loses its look.
    tile._monsters[0]->_MonsterID = 777;
    tile._monsters[1]->_ViewIndex = 4;
  });
  ASSERT_THAT(messages, ElementsAre(testing::StartsWith("repaired:")));
  // The path after the colon leads to a copy of the save as it was before the repair. It is
  // compared before play goes on, since a later save would replace the local text.
  EXPECT_EQ(ReadFile(messages[0].substr(messages[0].find(':') + 1)), SaveSystem::LocalText());
  PlayThroughStartUp();
  EXPECT_EQ(data().GameCoin, 7);
  EXPECT_THAT(data().ItemBag, ElementsAre(std::pair(Small::Can, 2)));
  // Level 99 is brought down to 3, the last row of the table.
  EXPECT_EQ(data().WindmillLevel, 3);
  EXPECT_TRUE(data().missionData.CheckNewMission());
  EXPECT_EQ(data().currentLanguage, DeviceLanguage::English);
  EXPECT_EQ(Count(AchievementCounter::Biologist), 5);
  EXPECT_THAT(player().monsterIllustration.at(Small::Deer).fileList, ElementsAre("1"));
  EXPECT_EQ(Tile(5, 5).Ground(), GroundType::EGT_Desert_1);
  ASSERT_THAT(Tile(5, 5).GetMonsterData(), SizeIs(1));
  EXPECT_EQ(Tile(5, 5).GetMonsterData(Small::Rabbit)->_ViewIndex, 0);
}

TEST_F(Load, ASaveThatWasNeverStampedTakesEveryMigrationStepOnce) {
  Tile(5, 5).AddToxic(51);
  const EventRef hotel = visitors().AddHotelEvent();
  // Adds a copy of the hotel event, so that there are two; the migration must expire the second
  // and keep the first.
  visitors()._EventDataList.push_back(std::make_shared<EventData>(*hotel));
  data().seasonEventData.AddCollectCount(CollectEvent::EarthDay, 5);
  data().seasonEventData.EarthDayVipCollectRewardFlag[1] = true;
  data().NextMonsterData = MonsterData::CreateWithID(Small::Statue, &Tile(5, 5));
  data().SetEnergy(1);
  data()._OldEnergy = 100;
  // Zero stands for a save without a version, so every step applies.
  Reload([](SaveData&, PlayerData& data) { data.LastVersionCode = 0; });

  EXPECT_THAT(messages, ElementsAre("2159", "2163", "2199"));
  EXPECT_EQ(Tile(5, 5)._TileGroundData._Toxic, 4);
  EXPECT_FALSE(visitors()._EventDataList[0]->_Expired);
  EXPECT_TRUE(visitors()._EventDataList[1]->_Expired);
  // The pending find was moved from the search onto its tile.
  EXPECT_TRUE(Tile(5, 5).HasMonster(Small::Statue));
  EXPECT_EQ(data().WindmillLevel, 3);  // Four times its level would pass the last row.
  // The old energy field is added to the present one: 1 + 100.
  EXPECT_EQ(data().Energy(), 101);
  EXPECT_THAT(data().seasonEventData.EarthDayVipCollectRewardFlag, IsEmpty());

  PlayThroughStartUp();
  // Starts a second time: had the steps run again, there would be more than three bottles.
  Restart();
  EXPECT_EQ(bag().CheckItemQuantity(Item::DnaBottle), 3);
}

TEST_F(Load, OnlyTheStepsBetweenTheTwoVersionsRun) {
  const struct {
    int savedBy, openedBy;
    std::vector<std::string> told;
  } cases[] = {{10400, 20000, {"2159", "2163"}}, {19999, 20199, {"2163"}}, {50000, 10000, {}}};
  for (const auto& [savedBy, openedBy, told] : cases) {
    platform.device.versionCode = openedBy;
    data().LastVersionCode = savedBy;
    Restart();
    EXPECT_EQ(messages, told);
    // The stamp follows the version that opened the save, even downwards.
    EXPECT_EQ(data().LastVersionCode, openedBy);
  }
}

TEST_F(Load, AMigrationStepSkipsACreatureWhoseTileIsGone) {
  Reload([](SaveData&, PlayerData& data) {
    data.LastVersionCode = 0;
    data.NextMonsterData = MonsterData::CreateWithID(Small::Statue, nullptr);
    // No tile has this tag, so the migration finds nowhere to put the statue. It must leave the
    // creature out and still finish.
    data.NextMonsterData->_AreaTag = 99'099;
  });
  EXPECT_EQ(player().CountMonsters(), 0);
  EXPECT_EQ(data().NextMonsterTick, 300);
}

}  // namespace

}  // namespace pallidora
