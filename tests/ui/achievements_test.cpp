/*
 * Plays through the achievement list and the ending screen by tapping as a player would, then
 * checks the save, the icons and the tile behind them. Counters and states are written straight
 * into the player's data before a screen opens, so the screen has to pick them up.
 */
#include "core/player/player.h"
#include "engine/widgets/image.h"
#include "foundation/text/localize.h"
#include "foundation/text/text_ids.h"
#include "support/game_test.h"
#include "ui/framework/ui_manager.h"

namespace pallidora {
namespace {

using enum AchievementCounter;

class AchievementsTest : public GameTest {
 protected:
  void SetUp() override { game.StartPlaying(); }

  std::string IconOf(const std::string& row) { return game.Find(row + "/Icon")->Get<Image>().GetSprite()->path; }
};

TEST_F(AchievementsTest, EachTierReachedPaysOneDiamondOnce) {
  PlayerData& data = Player::Data();
  data.GameCoin = 0;
  data.AchievementCounter(Biologist) = 33;  // Its tiers are 1, 10, 40, 85 and 150.
  UI().Open(UITAG::Achievement);
  game.Settle();
  EXPECT_EQ(game.TextOf("Biologist/percent"), "100%");
  // 33 has passed the tiers 1 and 10, so the third tap pays nothing. The bar then measures 33 of
  // 40, which is 82.5%: shown as 82%, and 165 wide out of 200.
  for (int tap = 0; tap < 3; ++tap) game.Tap("Biologist");
  EXPECT_EQ(data.GameCoin, 2);
  EXPECT_EQ(IconOf("Biologist"), "AchievementIcon/R3");
  EXPECT_EQ(game.TextOf("Biologist/percent"), "82%");
  EXPECT_FLOAT_EQ(game.Find("Biologist/Bar")->Get<Widget>().Size().x, 165);

  data.AchievementCounter(Biologist) = 150;
  // 150 reaches the three tiers left, 40, 85 and 150, which takes the diamonds from 2 to 5. The
  // fourth tap finds nothing to pay and brings up the message.
  for (int tap = 0; tap < 4; ++tap) game.Tap("Biologist");
  EXPECT_EQ(data.GameCoin, 5);
  EXPECT_EQ(IconOf("Biologist"), "AchievementIcon/RF");
  EXPECT_EQ(game.TextOf("TextPopUp/content"), Localize(Text::AchievementFinished));
}

TEST_F(AchievementsTest, OpeningCountsLegendsAndFinishesTheRowsThatAnEarlyCloseLeftOut) {
  Player::Instance()->IllustrationOf(Species::Sphinx).SetCurrentSkinState(0, MonsterState::Extinct);
  UI().Open(UITAG::Achievement);
  game.Tap("close");
  UI().Open(UITAG::Achievement);
  // The first opening was closed at once, so the rows need this time in the second one to be
  // completed.
  game.RunFor(4);
  EXPECT_TRUE(game.IsShown("ExtictAgain"));

  const int diamonds = Player::Data().GameCoin;
  for (int page = 0; page < 2; ++page) game.Tap("nextPage");
  game.Settle();
  // The second tap must not pay again, hence a single diamond more.
  for (int tap = 0; tap < 2; ++tap) game.Tap("Mirage");
  EXPECT_EQ(Player::Data().GameCoin, diamonds + 1);
  EXPECT_EQ(IconOf("Mirage"), "AchievementIcon/RF");
}

TEST_F(AchievementsTest, EitherAnswerEndsTheStoryAndOnlyOneCleansThePlanet) {
  Player& player = *Player::Instance();
  TileGround& tile = *player.GetTileByCoordinate(10, 5);
  tile.AddEffect(TileGroundEffectType::Hotel);
  tile.AddMonster(MonsterData::CreateWithID(Species::Ape, &tile));
  const EventRef visit = player._EventManager.SettleApe(tile);
  tile.AddToxic(70);
  // Keeps the simulation from changing the tile between the two answers.
  player.setPauseUpdate(true);

  // Cancel has to come first: it leaves the ape, the hotel and the toxicity in place for Clean to
  // remove. IsEnd is reset because both answers set it.
  for (const bool cleans : {false, true}) {
    Player::Data().IsEnd = false;
    UI().Open(UITAG::Ending);
    game.Tap(cleans ? "Clean" : "Cancel");
    EXPECT_TRUE(Player::Data().IsEnd);
    EXPECT_EQ(UI().CurrentOpenedNormalUI, UITAG::Mission);
    EXPECT_EQ(visit->_Expired, cleans);
    EXPECT_EQ(tile.HasMonster(Species::Ape), !cleans);
    EXPECT_EQ(tile.HasEffect(TileGroundEffectType::Hotel), !cleans);
    EXPECT_EQ(tile._TileGroundData._Toxic == 0, cleans);
    game.PressBack();
  }
  // Both answers count towards this achievement, one each.
  EXPECT_EQ(Player::Data().AchievementCounter(The_Origin), 2);
}

}  // namespace
}  // namespace pallidora
