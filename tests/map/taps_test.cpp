/*
 * Checks how a touch becomes a tap and what a tap on the map does under each tool. Where only the
 * decision matters, Intercept replaces a signal's listeners with one that notes the argument;
 * elsewhere the results are read from popups, the bag, the achievement count or the scene. A tool
 * that needs an item gets it through TakeUp. Many tests also check the mode afterwards, since some
 * tools are put away after use and others stay in hand.
 */
#include "foundation/species_ids.h"
#include "foundation/text/localize.h"
#include "map/camera/move_camera.h"
#include "map/input/map_taps.h"
#include "support/map_test.h"

namespace pallidora {
namespace {

using enum ControlState;
using testing::ElementsAre;

class TapTest : public MapTest {
 protected:
  static int Strokes() { return Count(AchievementCounter::Gardener); }

  static void TakeUp(ControlState mode, int item) {
    // The item is set before the mode changes, so it is already in place when the tool is taken
    // up.
    GameController::Instance()->ControlParameter = item;
    EnterMapTool(mode);
  }
  // Finds an item by what it does rather than by a fixed ID. The result is dereferenced at once,
  // so the table must hold a match.
  static const ItemTableData& FirstItem(const auto& test) { return *std::ranges::find_if(Tables()._ItemTable, test); }

  // Takes the place of the signal's screens and effects, and notes what they would have been given.
  template <typename First, typename... Rest, typename Note>
  static void Intercept(Signal<First, Rest...>& signal, Note note) {
    // The earlier listeners are dropped for good, and only the first argument is passed on.
    // Whatever the note captures by reference must live until the signal has fired for the last
    // time.
    signal.DisconnectAll();
    signal.Connect(Player::Instance(), [note](First first, Rest...) { note(first); });
  }
};

TEST_F(TapTest, OnlyAShortStillPressOfOneFingerIsATap) {
  MoveCamera::Instance()->StopControl = true;
  const auto touch = [](TouchPhase phase, float x, int finger = 0) {
    return Touch{finger, phase, kScreenCentre + Vec2{x, 0}};
  };
  // Plays a press in three frames: down, the given touches for the given time, and up. The finger
  // lifts where it landed, so a slip can be noticed only from the middle frame, not from comparing
  // start and end.
  const auto strokesOf = [&](std::vector<Touch> between, float seconds) {
    const int before = Strokes();
    game.Frame({.touches = {touch(TouchPhase::Began, 0)}}, 0);
    game.Frame({.touches = std::move(between)}, seconds);
    game.Frame({.touches = {touch(TouchPhase::Ended, 0)}});
    return Strokes() - before;
  };
  // The time limit is exclusive and the distance limit inclusive: 0.49 s is a tap and 0.5 s is
  // not, 50 pixels are and 51 are not. A second finger spoils even a short, still press.
  EXPECT_EQ(strokesOf({touch(TouchPhase::Stationary, 0)}, 0.49f), 1);
  EXPECT_EQ(strokesOf({touch(TouchPhase::Stationary, 0)}, 0.5f), 0);
  EXPECT_EQ(strokesOf({touch(TouchPhase::Moved, 50)}, 0.1f), 1);
  EXPECT_EQ(strokesOf({touch(TouchPhase::Moved, 51)}, 0.1f), 0);
  EXPECT_EQ(strokesOf({touch(TouchPhase::Stationary, 0), touch(TouchPhase::Began, 90, 1)}, 0.1f), 0);
}

TEST_F(TapTest, TheRainChoosesATileOrTheCentreOfItsAreaButNoHotel) {
  std::vector<TileGround*> chosen, tapped;
  Intercept(MapTaps::Current().TileChosen, [&](TileGround& tile) { chosen.push_back(&tile); });
  Intercept(MapTaps::Current().MapTapped, [&](TileGround* tile) { tapped.push_back(tile); });
  TileGround &centre = Tile(12, 4), &member = Tile(12, 5), &hotel = Tile(8, 5);
  EnterMapTool(ECS_ControlRain);
  hotel.AddEffect(TileGroundEffectType::Hotel);
  TapTile(Meadow());
  TapTile(hotel);
  game.LookAt({26, 1});
  game.TapWorld({26, 1});

  // The area is made by hand while updates are paused. Both tiles name the same centre, but only
  // that one is marked as the centre.
  Player::Instance()->setPauseUpdate(true);
  for (TileGround* tile : {&centre, &member}) {
    TileGroundData& data = tile->_TileGroundData;
    data.IsCombineGround = true;
    data.IsCombineCenter = tile == &centre;
    data.CombineCenter_coorX = centre._CoorX;
    data.CombineCenter_coorY = centre._CoorY;
  }
  TapTile(member);
  EXPECT_THAT(chosen, ElementsAre(&Meadow(), &centre));
  // Every tap is reported, with null where there is no tile, but the hotel and the empty place are
  // not chosen. The tap on the member is reported as its centre in both lists.
  EXPECT_THAT(tapped, ElementsAre(&Meadow(), &hotel, nullptr, &centre));
}

TEST_F(TapTest, LockedIslandsExplainThemselvesAndOnlyTheReefStillAnswers) {
  TapTile(Tile(35, 10));
  EXPECT_EQ(game.TextOf("TextPopUp/content"), Localize(Text::PrehistoryLocked));
  EXPECT_EQ(Strokes(), 0);
  // The popup has to be closed before the next tap can reach the map.
  game.Tap("yesButton");
  TapTile(Tile(26, 4));
  EXPECT_EQ(game.TextOf("TextPopUp/content"), Localize(Text::CoralLocked));
  EXPECT_EQ(Strokes(), 1);
}

TEST_F(TapTest, AMeteorOrACleanerFallsOnlyWhenTheBagHoldsOne) {
  MapTaps& taps = MapTaps::Current();
  for (const auto& [mode, item, signal] : {std::tuple{ECS_ControlMeteor, Item::Meteor, &taps.MeteorDropped},
                                           {ECS_ControlCleaner, Item::Cleaner, &taps.CleanerDropped}}) {
    std::vector<TileGround*> struck;
    Intercept(*signal, [&](TileGround& tile) { struck.push_back(&tile); });
    // Takes out whatever the bag holds, so the tap on (9, 5) must strike nothing. The tool stays
    // in hand, and the next tap works as soon as an item is given.
    ItemBagManager::Instance()->UpdateBag(item, -InBag(item));
    EnterMapTool(mode);
    TapTile(Tile(9, 5));
    Give(item);
    TapTile(Meadow());
    EXPECT_THAT(struck, ElementsAre(&Meadow()));
    EXPECT_EQ(InBag(item), 0);
  }
  EXPECT_EQ(Player::Data().UsedMeteor, 1);
}

TEST_F(TapTest, ASearchThatFindsNothingKeepsTheMagnifierInHand) {
  Meadow().AddEffect(TileGroundEffectType::Ape);
  EnterMapTool(ECS_SearchMonster);
  TapTile(Meadow());
  EXPECT_EQ(game.TextOf("TalkDialogText"), Localize(Text::CloudNothingToFind));
  // The mode stays as it was, unlike after a firework or an elf, which return it to ECS_None.
  EXPECT_EQ(Mode(), ECS_SearchMonster);
}

TEST_F(TapTest, AFireworkIsPaidForAndStandsWhereTheFingerWas) {
  const int rocket = FirstItem([](auto& item) { return item.FunctionType == ItemFunctionType::FireWorks; }).id;
  Give(rocket);
  TakeUp(ECS_Fireworks, rocket);
  TapTile(Meadow());
  const SceneObject* firework = Scene::Current().Root().Find("Fireworks");
  ASSERT_TRUE(firework);
  EXPECT_LT(glm::distance(firework->LocalPosition(), Meadow().Object().Position()), 0.01f);
  EXPECT_EQ(InBag(rocket), 0);
  EXPECT_EQ(Mode(), ECS_None);
}

TEST_F(TapTest, TheElfGoesToTheStatueOrASnowFigureNearbyOrElseToTheFinger) {
  ElfErrand errand;
  // Connected beside the existing listeners, not in place of them, so the release still runs its
  // course while the errand is noted.
  MapTaps::Current().ElfReleased.Connect(Player::Instance(), [&](const ElfErrand& sent) { errand = sent; });
  const auto releaseOn = [&](const TileGround& tile) {
    Give(Item::Ghost);
    TakeUp(ECS_UseGhost, Item::Ghost);
    TapTile(tile);
    EXPECT_EQ(Mode(), ECS_None);
  };
  const Vec2 place = PlaceOf(Tile(10, 6));
  // The key is a shared pointer, and the check below compares pointers: the errand must carry this
  // very object, not another with the same coordinates.
  const auto key = std::make_shared<CustomVector3>(place.x, place.y, place.y);
  const int figure =
      FirstItem([](auto& item) { return item.FunctionType == ItemFunctionType::RevivableDecoration; }).id;
  Player::Data().Decorations[key] = {.ItemID = figure, .Coordinate = *key};

  // Two rows from the figure is too far, so the elf goes to the finger.
  releaseOn(Tile(10, 4));
  EXPECT_FALSE(errand.hasSnowman || errand.key);
  EXPECT_LT(glm::distance(errand.position, PlaceOf(Tile(10, 4))), 0.01f);

  releaseOn(Meadow());
  EXPECT_TRUE(errand.hasSnowman);
  EXPECT_EQ(errand.key, key);
  EXPECT_EQ(errand.tile, &Tile(10, 6));

  Player::Data().PrehistoryPurcahsed = true;
  Player::Instance()->PrepareMoai();
  releaseOn(Tile(37, 11));
  EXPECT_EQ(errand.monsterID, Species::Moai);
  // The statue is named by its species in the errand although no creature is on the map.
  EXPECT_TRUE(Player::Instance()->MapMonsterDic.empty());
}

}  // namespace
}  // namespace pallidora
