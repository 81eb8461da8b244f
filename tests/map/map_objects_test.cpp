/*
 * Checks what stands or appears on the map besides tiles and decorations: fixed scenery, the
 * windmill, creature hints, rainbows and mission litter. The tests act through taps, drags and the
 * player's data, then read the scene and the achievement counters. Mission tests begin with
 * StartMission, which lets the game lay out the litter, and go on with Collect, which taps it.
 * Hints appear only when UpdateHintView draws them, so those tests call it themselves.
 */
#include "engine/input/collider.h"
#include "engine/world/camera.h"
#include "foundation/species_ids.h"
#include "map/hints/rainbow_manager.h"
#include "map/hints/special_monster_hint_manager.h"
#include "map/missions/mission_view_manager.h"
#include "map/terrain/terrain_shape.h"
#include "support/map_test.h"
#include "support/planets.h"

namespace pallidora {
namespace {

class MapObjects : public MapTest {
 protected:
  static SceneObject& Named(std::string_view name) { return *Scene::Current().Root().Find(name); }
  static SpecialMonsterHintManager& Hints() { return *SpecialMonsterHintManager::Instance(); }
  static MissionData& Mission() { return Player::Data().missionData; }
  static std::vector<SceneObject*> Litter() { return MissionViewManager::Instance()->Object().Children(); }

  static TileList HintedTiles(int species) {
    return Player::Instance()->TilesWhere(
        [=](const TileGround& tile) { return Hints().IsSpecialMonsterViewExist(tile, species); });
  }
  // Zeroes the count and lets two seconds pass in steps of 0.05 s. The game fills in the count
  // meanwhile: the tests then find three pieces for mission 1 and four for mission 9.
  void StartMission(int id) {
    Mission().StoredMissionCount = 1;
    Mission().CurrentMissionID = id;
    Mission().TargetQuantities = 0;
    game.RunFor(2, 0.05f);
  }
  void Collect(const SceneObject& litter, int taps = 1) {
    // The place is worked out once, before the first tap, since the piece may be gone by the
    // second.
    const Vec2 place = litter.FindInChildren<Collider>()->Bounds().Center();
    game.LookAt(place);
    for (int i = 0; i < taps; ++i) game.TapWorld(place);
    game.Settle();
  }
};

TEST_F(MapObjects, FixedThingsStandOnTheGroundTheyAreMeantFor) {
  const TerrainShape& land = TerrainShape::Current();
  const auto isOpen = [&](Vec2 place) { return land.coast.At(place) > 0 && land.IsOpenGround(place); };
  // Coast values from -0.5 to 0 pass neither as sea nor as open ground, so things that stand right
  // on the shoreline fail both tests.
  const auto isSea = [&](Vec2 place) { return land.coast.At(place) < -0.5f; };
  const auto isRiver = [&](Vec2 place) { return land.riverBed.At(place) > 0; };
  const std::pair<const char*, std::function<bool(Vec2)>> groups[] = {
      {"_OceanLocation", isSea},    {"_DeapSeaLocation", isSea},
      {"seaRocks", isSea},          {"_RiverLocation", isRiver},
      {"_RiverLocation2", isRiver}, {"_ValleyLocation", isOpen},
      {"_HilltopLocation", isOpen}, {"_IceMountainLocation", isOpen},
      {"_MoaiLocation", isOpen},    {"peaks", isOpen}};
  for (const auto& [group, suits] : groups) {
    for (const SceneObject* thing : Named(group).Children()) {
      EXPECT_TRUE(suits(thing->Position())) << group << ' ' << thing->Position().x << ' ' << thing->Position().y;
    }
  }
  for (const char* name : {"Windmill", "upgradeSign", "MoaiView"}) EXPECT_TRUE(isOpen(Named(name).Position())) << name;
}

TEST_F(MapObjects, TheWindmillPaysForATapButNotForADragOrUnderAnotherTool) {
  const Vec2 hub = Named("hub").Position();
  // Returns how far the counter rose through one press that ends dragPixels to the right. Energy
  // starts from zero and is compared only from below, so energy from elsewhere does no harm.
  const auto pays = [&](float dragPixels) {
    game.LookAt(hub);
    const int counted = Count(AchievementCounter::Power_With_Love);
    Player::Data().SetEnergy(0);
    const Vec2 from = Camera::Main().WorldToScreen(hub);
    game.Drag(from, from + Vec2{dragPixels, 0});
    const int gain = Count(AchievementCounter::Power_With_Love) - counted;
    EXPECT_GE(Player::Data().Energy(), gain);
    return gain;
  };
  Player::Data().WindmillLevel = 9;
  const int perTap = static_cast<int>(Player::Instance()->CurrentWindmill().EnergyPerClick);
  // A slip of 40 pixels still counts as a tap and one of 60 does not.
  EXPECT_EQ(pays(40), perTap);
  EXPECT_EQ(pays(60), 0);
  // Rain leaves the windmill working; the tool for combining ground, taken up below, does not.
  game.Tap("rain");
  EXPECT_EQ(pays(0), perTap);
  EnterMapTool(ControlState::ECS_CombineGound);
  EXPECT_EQ(pays(0), 0);
}

TEST_F(MapObjects, AHintStandsWhereItsCreatureCouldLiveUntilOneDoes) {
  SoakedPlanet();
  // One draw need not hint at the serpent, so up to 100 are made. The same number makes the false
  // result at the end meaningful, once a serpent lives in the lake.
  const auto drawsHint = [] {
    for (int draw = 0; draw < 100; ++draw) {
      Hints().UpdateHintView();
      if (!HintedTiles(Species::LakeSerpent).empty()) return true;
    }
    return false;
  };
  ASSERT_TRUE(drawsHint());
  game.Frame();
  TileGround& lake = *HintedTiles(Species::LakeSerpent).at(0);
  EXPECT_EQ(lake.Ground(), GroundType::EGT_Lake);
  ASSERT_EQ(Hints().Object().ChildCount(), 1);
  EXPECT_EQ(Vec2{Hints().Object().Child(0).Position()}, PlaceOf(lake));

  Spawn(Species::LakeSerpent, lake);
  EXPECT_FALSE(drawsHint());
}

TEST_F(MapObjects, SunAfterRainDrawsARainbowThatHintsAtTheUnicornWhileItLasts) {
  Player::Data().SunAvailable = true;
  Player::Data().SetEnergy(1e6f);
  RainbowManager& rainbows = *RainbowManager::Instance();
  game.Tap("rain");
  game.RunFor(1, 0.05f);
  TapTile(Meadow());
  // Rain and sun take turns until the first rainbow, for at most 80 rounds. Stopping at once is
  // what makes a count of exactly one a fair check.
  for (int round = 0; round < 80 && rainbows.rainbowList.empty(); ++round) {
    game.Tap("RainButton");
    game.Tap("SunButton");
  }
  EXPECT_EQ(Count(AchievementCounter::Rainbow), 1);
  Hints().UpdateHintView();
  EXPECT_THAT(HintedTiles(Species::Unicorn), testing::Contains(&Meadow()));

  // After 91 seconds the rainbow must be gone from the list and the scene, and its hint must have
  // gone too without another call to UpdateHintView.
  game.RunFor(91, 0.25f);
  EXPECT_TRUE(rainbows.rainbowList.empty());
  EXPECT_EQ(rainbows.Object().ChildCount(), 0);
  EXPECT_THAT(HintedTiles(Species::Unicorn), testing::IsEmpty());
}

TEST_F(MapObjects, EachPickUpCountsOnceAndWhatIsLeftComesBackAfterARestart) {
  constexpr int kThreeCans = 1;
  StartMission(kThreeCans);
  ASSERT_EQ(Litter().size(), 3u);
  // Two taps on the same can take the count from 3 to 2, not to 1.
  Collect(*Litter()[0], 2);
  EXPECT_EQ(Mission().TargetQuantities, 2);

  game.Restart();
  game.Settle();
  ASSERT_EQ(Litter().size(), 2u);
  Mission().SetGiveUpMission();
  game.Frames(2);
  EXPECT_THAT(Litter(), testing::IsEmpty());
}

TEST_F(MapObjects, PickUpsAtSeaDriftApartAndTheLastOneCompletesTheMission) {
  constexpr int kFourBottles = 9;
  StartMission(kFourBottles);
  ASSERT_EQ(Litter().size(), 4u);
  for (const SceneObject* bottle : Litter()) {
    EXPECT_FALSE(Player::Instance()->TileAt(bottle->Position()));
    const Collider* target = bottle->FindInChildren<Collider>();
    // Each bottle's own collider must be the frontmost at its centre, or the tap that Collect
    // makes there would reach something else.
    EXPECT_EQ(Collider::FrontmostAt(target->Bounds().Center()), target);
  }
  // Litter returns a list of its own, so the loop is not upset when a collected bottle leaves the
  // scene.
  for (const SceneObject* bottle : Litter()) Collect(*bottle);
  EXPECT_TRUE(Mission().IsMissionComplete);
  EXPECT_EQ(Count(AchievementCounter::Ragpicker), 1);
  EXPECT_THAT(Litter(), testing::IsEmpty());
}

}  // namespace
}  // namespace pallidora
