/*
 * Checks the panels that work on a map tile: the ground card, the creature list, the placing of
 * decorations and the combining of tiles. A tool has to be in hand first, then a tap or a direct
 * call opens the panel for a tile, and closing it gives the home screen back. Tests compare what a
 * panel shows with the tile, the creature records and the player's data behind it. Most use the
 * same meadow tile, which the fixture brings into view and taps.
 */
#include "core/player/player.h"
#include "core/startup/game_controller.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/label.h"
#include "foundation/text/localize.h"
#include "map/creatures/monster_view_manager.h"
#include "map/decorations/decoration_view_manager.h"
#include "map/map_tools.h"
#include "support/game_test.h"
#include "ui/framework/ui_manager.h"
#include "ui/screens/map_panels/ui_combine_select.h"

namespace pallidora {
namespace {

struct MapPanels : GameTest {
  static TileGround& Meadow() { return *Player::Instance()->GetTileByCoordinate(12, 6); }

  // Opens the card of the meadow with the rain tool. The offset moves the camera, not the tap, so
  // the tile appears away from the middle of the screen, on the side opposite to the offset.
  void ChooseMeadow(Vec2 cameraOffset = {0, 0}) {
    const Vec2 centre = Meadow().Object().Position();
    game.LookAt(centre + cameraOffset);
    // The button is a switch: with the tool already in hand, another tap would put it down.
    if (!game.IsShown("RainStateCover")) game.Tap("rain");
    game.RunFor(1);
    game.TapWorld(centre);
    game.Settle();
  }
};

TEST_F(MapPanels, BackClosesTheCardThenPutsTheToolDownAndOnlyThenQuits) {
  game.StartPlaying();
  ChooseMeadow({0, 0});
  // Each press undoes one layer: first the card, with the tool kept in hand, then the tool, and
  // only with nothing left to close does it ask to quit.
  game.PressBack();
  EXPECT_FALSE(game.IsShown("GroundInfo"));
  EXPECT_TRUE(game.IsShown("RainStateCover"));

  game.PressBack();
  game.Settle();
  EXPECT_EQ(GameController::Instance()->CurrentControlState(), ControlState::ECS_None);
  EXPECT_FALSE(game.IsShown("RainStateCover"));
  EXPECT_TRUE(game.IsShown("menu"));
  EXPECT_FALSE(game.platform.device.IsQuitRequested());

  game.PressBack();
  EXPECT_TRUE(game.platform.device.IsQuitRequested());
}

TEST_F(MapPanels, BackPutsDownAToolTakenFromTheBag) {
  game.StartPlaying([] { Player::Data().ItemBag = {{Item::Meteor, 1}}; });
  EnterMapTool(ControlState::ECS_ControlMeteor);
  game.Settle();
  EXPECT_FALSE(game.IsShown("menu"));
  game.PressBack();
  game.Settle();
  EXPECT_EQ(GameController::Instance()->CurrentControlState(), ControlState::ECS_None);
  EXPECT_TRUE(game.IsShown("menu"));
  EXPECT_FALSE(game.platform.device.IsQuitRequested());
}

TEST_F(MapPanels, TheCardStaysOnScreenAndOffItsTile) {
  game.StartPlaying();
  // The offsets put the tile in the middle, near opposite corners and a little to one side, so the
  // card has to change its place to fit.
  for (const Vec2 offset : {Vec2{0, 0}, Vec2{-4.5f, 2}, Vec2{4.5f, -2.5f}, Vec2{-1.5f, 0}}) {
    ChooseMeadow(offset);
    const Rect card = game.Find("GroundInfo/card")->Get<Widget>().Bounds();
    EXPECT_TRUE(Canvas::Area().Contains(card));
    // The card keeps more than 40 canvas units away from the middle of the tile, so the player can
    // see what is being changed.
    EXPECT_FALSE(card.Grown(40).Contains(Canvas::FromWorld(Meadow().Object().Position())));
    // Puts the tool down, which closes the card too. The next round then picks it up again.
    game.Tap("rain");
    EXPECT_FALSE(game.IsShown("GroundInfo"));
  }
}

TEST_F(MapPanels, ButtonsQuoteTheirCostAndSayWhyTheyRefuse) {
  game.StartPlaying();
  ChooseMeadow();
  EXPECT_FALSE(game.IsShown("SunButton"));
  Player::Data().SunAvailable = true;
  // Almost dry ground and no energy: the sun button has no cost to quote, and rain is refused.
  Meadow().SetWater(1);
  Player::Data().SetEnergy(0);
  game.Tap("RainButton");
  EXPECT_EQ(game.TextOf("SunButton/cost"), " ");
  // The newest message is the last label in the effect layer.
  EXPECT_EQ(UI().EffectLayer().AllInChildren<Label>().back()->GetText(), Localize(Text::NotEnoughEnergy));
  // The refused rain must not have raised the water; a drop is allowed.
  EXPECT_LE(Meadow()._TileGroundData._Water, 1);

  // At the highest water rank it is the other way round: rain quotes no cost and the sun does. The
  // frame lets the buttons read the new level.
  Meadow().SetWater(Meadow().GetWaterRankArray().back());
  game.Frame();
  EXPECT_EQ(game.TextOf("RainButton/cost"), " ");
  EXPECT_EQ(game.TextOf("SunButton/cost"), std::to_string(Meadow().GetSunEnergyRequirement()));
  // A fire makes rain free even on ground that is already full of water.
  Meadow().AddEffect(TileGroundEffectType::Fire);
  game.Frame();
  EXPECT_EQ(game.TextOf("RainButton/cost"), "0");
}

TEST_F(MapPanels, TheListHidesTheVeryCreatureThatWasTapped) {
  game.StartPlaying([] { Player::Data().isAnimalOn = true; });
  std::vector<MonsterRef> twins;
  // Both have the same id, so only the record itself tells them apart. A list that looked
  // creatures up by id could hide the first when the second is tapped.
  for (int i = 0; i < 2; ++i) {
    Meadow().AddMonster(twins.emplace_back(MonsterData::CreateWithID(1, &Meadow())));
    twins.back()->SetShowState(true);
    MonsterViewManager::Instance()->CreateSearchResultViewByData(twins.back());
  }
  ChooseMeadow();
  game.Tap("eye");
  game.Settle();
  EXPECT_FALSE(game.IsShown("rain"));

  const SceneObject& second = game.Find("MonsterIconGrid")->Child(1);
  game.Tap(second);
  EXPECT_TRUE(twins[0]->_IsShow);
  EXPECT_FALSE(twins[1]->_IsShow);
  EXPECT_FALSE(MonsterViewManager::Instance()->GetMonsterViewByMonsterData(twins[1]));
  // Hiding a single creature is enough to turn the general switch off.
  EXPECT_FALSE(Player::Data().isAnimalOn);
  game.Tap(second);
  EXPECT_TRUE(twins[1]->_IsShow);
  EXPECT_TRUE(MonsterViewManager::Instance()->GetMonsterViewByMonsterData(twins[1]));

  game.Tap("MonsterViewPanel/close");
  game.Settle();
  EXPECT_TRUE(game.IsShown("rain"));
}

TEST_F(MapPanels, AnEntryOfACreatureThatHasGoneChangesNothing) {
  game.StartPlaying([] { Player::Data().isAnimalOn = true; });
  const MonsterRef stag = MonsterData::CreateWithID(1, &Meadow());
  Meadow().AddMonster(stag);
  stag->SetShowState(true);
  MonsterViewManager::Instance()->CreateSearchResultViewByData(stag);
  ChooseMeadow();
  game.Tap("eye");
  game.Settle();

  // Removed while the list is open, so its entry outlives it. Tapping that entry must not touch
  // the switch or the record, nor bring a view back.
  Meadow().RemoveMonster(stag);
  game.Frame();
  ASSERT_FALSE(MonsterViewManager::Instance()->GetMonsterViewByMonsterData(stag));
  game.Tap(game.Find("MonsterIconGrid")->Child(0));
  EXPECT_TRUE(Player::Data().isAnimalOn);
  EXPECT_TRUE(stag->_IsShow);
  EXPECT_FALSE(MonsterViewManager::Instance()->GetMonsterViewByMonsterData(stag));
}

TEST_F(MapPanels, PlainDecorationsAreListedFirstAndOnlyTheLastOneChosenIsPutDown) {
  constexpr int kBench = 301, kLamp = 302, kFountain = 304, kSnowman = 321;
  // The counts differ so that they identify the rows below: bench 1, fountain 2, snowman 3. The
  // lamp has none left and gets no row.
  game.StartPlaying([&] { Player::Data().ItemBag = {{kSnowman, 3}, {kLamp, 0}, {kBench, 1}, {kFountain, 2}}; });
  const Vec2 place = Meadow().Object().Position();
  game.LookAt(place);
  // Begins with the bench already being placed. Choosing the fountain has to replace it, so just
  // one decoration is stored and the bench stays in the bag.
  DecorationViewManager::Instance()->DirectDrawDecoration(kBench, place.x, place.y, place.y);
  game.Settle();
  const SceneObject& list = *game.Find("DecorationListGrid");
  std::vector<std::string> counts;
  for (const Label* label : list.AllInChildren<Label>()) counts.push_back(label->GetText());
  ASSERT_THAT(counts, testing::ElementsAre("X1", "X2", "X3"));

  game.Tap(list.Child(1));
  game.Tap("ButtonGroup/confirm");
  game.Settle();
  ASSERT_EQ(Player::Data().Decorations.size(), 1u);
  EXPECT_EQ(Player::Data().Decorations.begin()->second.ItemID, kFountain);
  EXPECT_EQ(Player::Data().ItemBag.at(kBench), 1);
  EXPECT_FALSE(game.IsShown("DecorationPanel"));
  EXPECT_TRUE(game.IsShown("menu"));
}

TEST_F(MapPanels, OnlyASecondTapOnTheSameOptionCombines) {
  // Plenty of energy, so that the cost cannot be what prevents the combining.
  game.StartPlaying([] { Player::Data().SetEnergy(1e7); });
  TileGround& root =
      *Player::Instance()->TilesWhere([](TileGround& tile) { return tile.GetCombineList().size() > 1; }).at(0);
  // A copy of the second option's tiles, to be checked after the combining has changed them.
  const TileList area = root.GetCombineList()[1].TileList;
  GameController::Instance()->SetCurrentControlState(ControlState::ECS_CombineGound);
  UI().Open<UICombineSelect>(UITAG::CombineGroundSelect).CreateOption(root);

  // Choosing another option moves the choice and does not count as the second tap; only a repeated
  // tap on option1 confirms it.
  game.Tap("option0");
  game.Tap("option1");
  EXPECT_FALSE(root._TileGroundData.IsCombineGround);
  game.Tap("option1");
  for (const TileGround* tile : area) EXPECT_TRUE(tile->_TileGroundData.IsCombineGround);
  EXPECT_FALSE(UI().IsShown(UITAG::CombineGroundSelect));
  EXPECT_EQ(GameController::Instance()->CurrentControlState(), ControlState::ECS_None);
}

}  // namespace
}  // namespace pallidora
