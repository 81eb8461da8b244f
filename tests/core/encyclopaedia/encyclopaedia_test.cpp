/*
 * Checks the record of species and looks seen, and the rewards that hang on it. A test changes
 * creatures, tables or entries, lets the game refresh, and reads back states, flags or counters. A
 * look has two pairs of states: Appear and Disappear before it is discovered, Discover and Extinct
 * afterwards.
 */
#include "support/planet_test.h"

namespace pallidora {
namespace {

using enum MonsterState;
using EncyclopaediaTest = PlanetTest;

TEST_F(EncyclopaediaTest, ALookFollowsItsCreaturesButOnlyATapDiscoversIt) {
  MonsterIllustrationData& entry = player().monsterIllustration.at(Small::Rabbit);
  const auto stateWith = [&](bool isOnMap) {
    // The cast to void gives both arms of the conditional the same type. The kill needs a rabbit
    // on the tile, so calls must alternate, starting with true.
    isOnMap ? void(Spawn(Small::Rabbit, Tile(5, 5), 1)) : Tile(5, 5).GetMonsterData(Small::Rabbit)->Die();
    player().ForceUpdateMonsterIllustration();
    player().UpdateIllustration();
    return entry.GetCurrentSkinState(1);
  };
  EXPECT_EQ(stateWith(true), Appear);
  EXPECT_EQ(player().GetCollectMonsterCount(), 0);
  EXPECT_EQ(stateWith(false), Disappear);
  EXPECT_EQ(player().GetCollectMonsterCount(), 1);
  EXPECT_EQ(player().CountDiscoveredSpecies(), 0);
  EXPECT_EQ(stateWith(true), Appear);
  // Stands in for the player's tap. From here the same death and return give Extinct and Discover
  // instead of Disappear and Appear.
  entry.SetCurrentSkinState(1, Discover);
  EXPECT_EQ(stateWith(false), Extinct);
  player().SaveRecord();
  EXPECT_EQ(platform.gameServices.scores.back(), 1);
  EXPECT_EQ(stateWith(true), Discover);
  EXPECT_EQ(entry.GetCurrentSkinState(0), Undiscover);
}

TEST_F(EncyclopaediaTest, SpeciesAndLooksOfANewerTableAppearAndEnoughOfThemOpenTheIslands) {
  for (int id = 100; id < 185; ++id) content.Add("monster", SpeciesLine{.id = id}.Text());
  content.Add("monster", SpeciesLine{.id = Small::Deer, .firstSkin = "21,Winter,0,0"}.Text());
  // Restart keeps the game in progress, so its saved entries meet a table with more species and
  // looks than they were made from.
  Restart();
  EXPECT_EQ(player().monsterIllustration.at(Small::Deer).GetCurrentSkinStateCount(), 2);
  for (int collected = 1; collected <= 85; ++collected) {
    // Collected counts 1 to 85 map to ids 100 to 184. Checking after each one shows that the flags
    // stay off at 59 and 84 and turn on at 60 and 85.
    player().monsterIllustration.at(99 + collected).SetCurrentSkinState(0, Extinct);
    RunTicks(1);
    ASSERT_EQ(data().CoralPurchased, collected >= 60);
    ASSERT_EQ(data().PrehistoryPurcahsed, collected >= 85);
  }
  Restart();
  EXPECT_EQ(player().MapMonsterDic.at(Species::Moai), (TileCell{38, 12}));
}

TEST_F(EncyclopaediaTest, EachTierThatExistsIsAnnouncedOnce) {
  std::vector<std::string> banners;
  player().AchievementReached.Connect(this, [&](std::string banner) { banners.push_back(banner); });
  // The claimed count runs past the two tiers that exist, and the repeated taps must not announce
  // a tier again.
  for (int claimed = 0; claimed <= 5; ++claimed) {
    data().AchievementRewardCounter(AchievementCounter::Loner) = claimed;
    for (int tap = 0; tap < 5; ++tap) player().AdvanceAchievement(AchievementCounter::Loner);
  }
  EXPECT_THAT(banners, ElementsAre("Feat 9 tier 1", "Feat 9 tier 2"));
}

TEST_F(EncyclopaediaTest, TheGeologistCountsFamiliesNotStages) {
  // Five water levels on one tile give only three families, since a further stage of a counted
  // family adds nothing.
  for (const int water : {150, 250, 550, 650, 750}) Soak(5, 5, water);
  RunTicks(1);
  EXPECT_EQ(Count(AchievementCounter::Geologist), 3);
}

}  // namespace

}  // namespace pallidora
