/*
 * Checks that what a tile shows follows its state: ground stages, grass, fire, snow, toxic glow,
 * grid cells and the ice mountain. Most tests use Soak to bring a tile to a water rank and Wait to
 * let the views catch up, then read the scene objects. The waits matter, because old stages and
 * grass go gradually, and some tests look on purpose before that is over. Two tests step frame by
 * frame to follow the scale of single sprites.
 */
#include "map/tiles/tile_view.h"

#include "core/player/player.h"
#include "core/startup/game_controller.h"
#include "engine/world/sprite_renderer.h"
#include "map/tiles/ice_mountain_view.h"
#include "map/tiles/tile_ground_view.h"
#include "map/tiles/world_map_grid.h"
#include "support/game_test.h"

namespace pallidora {
namespace {

using enum GroundType;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

constexpr int kPlain = TileTag(9, 6);
constexpr int kMountain = TileTag(9, 9);
constexpr int kReef = TileTag(26, 5);
constexpr int kPond = TileTag(12, 6);

class TileViewTest : public GameTest {
 protected:
  void SetUp() override { game.StartPlaying(); }

  static TileGround& Tile(int tag) { return *Player::Instance()->GetTileByTag(tag); }
  static SceneObject& Named(std::string_view name) { return *Scene::Current().Root().Find(name); }

  // Puts the water one above the threshold for the rank: rank 5 uses entry 4 of the array plus 1,
  // and rank 0 is simply no water. The view is not updated until frames run.
  static void Soak(TileGround& tile, int rank) {
    tile.SetWater(rank == 0 ? 0 : tile.GetWaterRankArray()[rank - 1] + 1);
    tile.changeGround();
  }

  void Wait(float seconds = 1.5f) { game.RunFor(seconds, 1.f / 20); }

  static std::vector<GroundType> Stages(int tag) {
    std::vector<GroundType> stages;
    for (const auto* view : Tile(tag).Object().AllInChildren<TileGroundView>()) stages.push_back(view->E_ViewType);
    return stages;
  }
};

TEST_F(TileViewTest, ShowsTheGroundWithUpToThreeEarlierStagesUnlessAHotelStandsThere) {
  EXPECT_THAT(Stages(kPlain), ElementsAre(EGT_Desert_1));

  Soak(Tile(kPlain), 5);
  Wait(2.5f);
  // Rank 5 lies five stages after Desert_1. The tile keeps Grassland_2 and the three stages before
  // it, so Desert_1 and Desert_2 are gone.
  EXPECT_THAT(Stages(kPlain), UnorderedElementsAre(EGT_Desert_3, EGT_Desert_4, EGT_Grassland_1, EGT_Grassland_2));
  EXPECT_EQ(Tile(kPlain)._DisplayGroundType, EGT_Grassland_2);
  for (const auto* sprite : Tile(kPlain).Object().AllInChildren<SpriteRenderer>()) {
    EXPECT_EQ(sprite->Object().CurrentPose().scale, Vec2(1));
  }

  Tile(kPlain).AddEffect(TileGroundEffectType::Hotel);
  Wait();
  EXPECT_THAT(Stages(kPlain), IsEmpty());
}

TEST_F(TileViewTest, GrassLeavesTheDesertAndStaysIfTheGreenReturnsAtOnce) {
  const SceneObject& grass = *Tile(kPlain).Object().Find("grass");
  EXPECT_FALSE(Tile(kReef).Object().Find("grass"));
  EXPECT_FALSE(grass.IsActive());
  // Each change comes after 0.4 s, before the grass has had time to leave, so it is still active
  // even in the dry round.
  for (const int rank : {5, 0, 5}) {
    Soak(Tile(kPlain), rank);
    Wait(0.4f);
    EXPECT_TRUE(grass.IsActive());
  }
  // A full wait shows that the leaving begun in the dry round was called off and does not hide the
  // grass later.
  Wait();
  EXPECT_TRUE(grass.IsActive());
  Soak(Tile(kPlain), 0);
  Wait();
  EXPECT_FALSE(grass.IsActive());
}

TEST_F(TileViewTest, AMeteorFireHoldsTheViewsAndAWildfireLeavesNoFlames) {
  TileGround& tile = Tile(kPlain);
  tile.AddEffect(TileGroundEffectType::MeteorFire);
  Soak(tile, 1);
  game.Frames(2);
  // The tile has already reached the next rank, but its new view appears only once the meteor fire
  // is removed.
  EXPECT_THAT(Stages(kPlain), ElementsAre(EGT_Desert_1));
  tile.RemoveEffect(TileGroundEffectType::MeteorFire);
  game.Frames(2);
  EXPECT_THAT(Stages(kPlain), ElementsAre(EGT_Desert_1, EGT_Desert_2));

  // The fire adds three children to the tile. Comparing with the count taken before it shows that
  // none of them remain after the rain and sun animations.
  const int calm = tile.Object().ChildCount();
  tile.AddEffect(TileGroundEffectType::Fire);
  game.Frames(2);
  EXPECT_EQ(tile.Object().ChildCount(), calm + 3);
  tile.Rain();
  TileView::Of(tile).PlayRainAnimation();
  TileView::Of(tile).PlaySunAnimation();
  Wait(5);
  EXPECT_EQ(tile.Object().ChildCount(), calm);
}

TEST_F(TileViewTest, SnowHidesTheMeadowUntilItMelts) {
  // Looks the view up anew on each call. At rank 5 the meadow must still exist under the snow,
  // only with an alpha of 0.
  const auto meadowAlpha = [] { return TileView::Of(Tile(kMountain)).ViewOf(EGT_HighGrassland_4)->Object().Alpha(); };
  Soak(Tile(kMountain), 5);
  Wait();
  EXPECT_EQ(meadowAlpha(), 0);
  Soak(Tile(kMountain), 4);
  Wait();
  EXPECT_EQ(meadowAlpha(), 1);
}

TEST_F(TileViewTest, TheLowGraphicsLevelThinsThePlantsAndTheHighOneBringsThemBack) {
  Soak(Tile(kPlain), 11);
  Wait();
  const auto hiddenAt = [](GraphicLevel level) {
    Player::Data().graphicLevel = level;
    Player::Instance()->RepainTileviewBySetting();
    // Counts objects that are switched off anywhere below the tile. Low is tried first, so a count
    // of 0 at High shows that everything it hid has come back.
    return std::ranges::count(Tile(kPlain).Object().Descendants(), false, &SceneObject::IsActive);
  };
  EXPECT_GT(hiddenAt(GraphicLevel::Low), 0);
  EXPECT_EQ(hiddenAt(GraphicLevel::High), 0);
}

TEST_F(TileViewTest, TheGridLeavesOutLockedIslandsAndHotelsExceptForAMeteor) {
  WorldMapGrid& grid = *WorldMapGrid::Instance();
  Tile(kMountain).AddEffect(TileGroundEffectType::Hotel);
  grid.DisplayVisibleGrid(9, 6, true);
  EXPECT_TRUE(grid.IsCellShown(kPlain));
  EXPECT_FALSE(grid.IsCellShown(kMountain));
  // The cell at (9, 9) is left out because of its hotel and the reef because it is locked. With
  // the meteor in hand the hotel's cell appears after all.
  EXPECT_FALSE(grid.IsCellShown(kReef));

  grid.DisplayVisibleGrid(9, 6, false);
  Wait(2.1f);
  EXPECT_FALSE(grid.IsCellShown(kPlain));

  GameController::Instance()->SetCurrentControlState(ControlState::ECS_ControlMeteor);
  grid.DisplayVisibleGrid(9, 6, true);
  EXPECT_TRUE(grid.IsCellShown(kMountain));
}

TEST_F(TileViewTest, TheToxicGlowFollowsTheToxicity) {
  const auto glows = [] {
    std::vector<float> opacities;
    for (const auto* sprite : Scene::Current().Root().AllInChildren<SpriteRenderer>()) {
      const bool isGlow = sprite->GetSprite() && sprite->GetSprite()->path == "effects/toxic_glow";
      if (isGlow && sprite->IsRunning()) opacities.push_back(sprite->Tint().a);
    }
    return opacities;
  };
  // The changes add up, so the toxicity goes from 10 to 40 and back to 0, and the glow from half
  // to full opacity and then away.
  const std::pair<int, std::vector<float>> steps[] = {{10, {0.5f}}, {30, {1}}, {-40, {}}};
  for (const auto& [change, expected] : steps) {
    Tile(kPlain).AddToxic(change);
    game.Frames(2);
    EXPECT_EQ(glows(), expected) << change;
  }
}

// A stage that goes shrinks its sprites away, and a tap makes every third sprite sway, in steps of 0.02 s.
TEST_F(TileViewTest, ALostStageShrinksAwayAndATapSwaysEveryThirdPlant) {
  // Half of an animation step, so no scale can come and go between two looks.
  constexpr float kFrame = 0.01f;
  // When each sprite first changed, and the scales it went through.
  struct Seen {
    // Stays at -1 for a sprite that does not change.
    float startsAt = -1;
    // Holds x and y in turn, so that the numbers can be compared one by one within a tolerance.
    std::vector<float> scales;
  };
  const auto watch = [&](const std::vector<SceneObject*>& sprites, float seconds) {
    // Sprites of a lost stage may be destroyed while they are watched. A handle then tests false,
    // where a plain pointer would dangle.
    std::vector<Handle<SceneObject>> handles(sprites.begin(), sprites.end());
    std::vector<Seen> seen(sprites.size());
    for (float time = kFrame; time < seconds; time += kFrame) {
      game.Frame({}, kFrame);
      for (size_t k = 0; k < handles.size(); ++k) {
        if (!handles[k]) continue;
        const Vec2 scale = handles[k]->CurrentPose().scale;
        std::vector<float>& scales = seen[k].scales;
        // Skips a scale equal to the last one noted, or to the resting scale of 1 if none is noted
        // yet. Two frames within one animation step thus leave a single pair.
        if (scales.empty() ? scale == Vec2(1) : Vec2(scales.end()[-2], scales.back()) == scale) continue;
        if (scales.empty()) seen[k].startsAt = time;
        scales.insert(scales.end(), {scale.x, scale.y});
      }
    }
    return seen;
  };
  // Builds the expected pairs by adding each change the given number of times, noting every sum,
  // and closing with the exact final scale.
  const auto steps = [](Vec2 from, std::initializer_list<std::pair<int, Vec2>> stretches, Vec2 to) {
    std::vector<float> scales;
    for (const auto& [count, change] : stretches) {
      for (int step = 0; step < count; ++step) {
        from += change;
        scales.insert(scales.end(), {from.x, from.y});
      }
    }
    scales.insert(scales.end(), {to.x, to.y});
    return scales;
  };
  using testing::FloatNear;
  using testing::Pointwise;
  // The lake there has five plants in it.
  TileGround& pond = Tile(kPond);
  Soak(pond, 8);
  Wait(2.5f);
  const GroundType lost = pond._DisplayGroundType;
  ASSERT_EQ(lost, EGT_Lake);
  const std::vector<SceneObject*> plants = TileView::Of(pond).ViewOf(lost)->Object().Children();
  ASSERT_GE(plants.size(), 4u);

  TileView::Of(pond).PlantWave();
  const std::vector<Seen> swayed = watch(plants, 0.5f);
  // The x scale falls to 0.84, rises to 0.96, falls to 0.90, rises to 0.94 and ends at 1, while y
  // runs the other way: 1.24, 1.06, 1.15, 1.09 and 1. That makes 13 pairs.
  const std::vector<float> sway =
      steps(Vec2(1), {{4, {-0.04f, 0.06f}}, {3, {0.04f, -0.06f}}, {3, {-0.02f, 0.03f}}, {2, {0.02f, -0.03f}}}, Vec2(1));
  // Which sprite begins is not fixed. With five plants and the second one first, the second and
  // the fifth sway.
  const auto first = std::ranges::find_if(swayed, [](const Seen& each) { return !each.scales.empty(); });
  ASSERT_NE(first, swayed.end());
  for (int k = 0; k < std::ssize(swayed); ++k) {
    const bool sways = (k - (first - swayed.begin())) % 3 == 0;
    EXPECT_EQ(!swayed[k].scales.empty(), sways) << k;
    if (sways) {
      EXPECT_THAT(swayed[k].scales, Pointwise(FloatNear(1e-4f), sway)) << k;
    }
  }

  Soak(pond, 7);
  const std::vector<Seen> shrunk = watch(plants, 0.95f);
  // Each sprite swells in six steps to 1.24, shrinks in nine to 0.16 and then drops to 0. The
  // starts are 0.2, 0.4 and 0.6 s, so the last sprite reaches 0 at about 0.9 s, just inside the
  // 0.95 s watched.
  const std::vector<float> shrink = steps(Vec2(1), {{6, Vec2(0.04f)}, {9, Vec2(-0.12f)}}, Vec2(0));
  for (size_t k = 0; k < shrunk.size(); ++k) {
    EXPECT_NEAR(shrunk[k].startsAt, 0.2f * static_cast<float>(k % 3 + 1), 2 * kFrame) << k;
    EXPECT_THAT(shrunk[k].scales, Pointwise(FloatNear(1e-4f), shrink)) << k;
  }
  Wait(0.1f);
  EXPECT_EQ(TileView::Of(pond).ViewOf(lost), nullptr);
}

// Peaks, volcanoes and the prehistoric lake stand still, whatever happens to their tile.
TEST_F(TileViewTest, SnowFieldsVolcanoesAndThePrehistoricLakeNeverMove) {
  for (const GroundType stage : {EGT_SnowField_1, EGT_SnowField_4, EGT_Volcanic_2, EGT_PrehistoryLake_3}) {
    SCOPED_TRACE(GroundTypeName(stage));
    // The stage is placed on an ordinary tile straight from its template, so its type has to be
    // set by hand before the animations are played.
    SceneObject& object =
        Template(fmt::format("TileGroundView/default_{}", GroundTypeName(stage))).Instantiate(Tile(kPlain).Object());
    TileGroundView& view = object.Get<TileGroundView>();
    view.E_ViewType = stage;
    // With no sprites to look at, the checks below would pass without proving anything.
    ASSERT_GT(object.ChildCount(), 0);
    view.PlayGrowOut();
    view.PlayWave();
    bool moved = false;
    // These 60 frames make 1.2 s, longer than the lake's plants above need to shrink away, so even
    // a late start would be seen.
    for (int frame = 0; frame < 60; ++frame) {
      game.Frame({}, 0.02f);
      for (const SceneObject* sprite : object.Children()) moved |= sprite->CurrentPose().scale != Vec2(1);
    }
    view.PlayGrowIn();
    game.Frame({}, 0.02f);
    for (const SceneObject* sprite : object.Children()) moved |= sprite->CurrentPose().scale != Vec2(1);
    EXPECT_FALSE(moved);
    object.Destroy();
  }
}

TEST_F(TileViewTest, TheIceMountainGrowsWithTheIcebergsRanks) {
  const TileList ice = Player::Instance()->TilesWhere([](const TileGround& tile) { return tile._Height == 0; });
  for (const auto& [ranks, level] : {std::pair{2, 1}, {6, 2}, {11, 3}, {24, 4}}) {
    int left = ranks;
    // Hands out the ranks at up to three a tile: 11 becomes 3, 3, 3, 2 and then 0 for the rest,
    // which also dries tiles left wet by the round before. What is subtracted is the rank a tile
    // really reached.
    for (TileGround* tile : ice) {
      Soak(*tile, std::min(left, 3));
      left -= tile->_CurrentWaterRank;
    }
    EXPECT_EQ(IceMountainView::GetIceMountainLevel(), level) << ranks;
  }
  // The level is known at once, but the mountain in the scene is given about three seconds to
  // change over.
  Wait(3.1f);
  EXPECT_TRUE(Named("IceLevel4").IsActive());
  EXPECT_FALSE(Named("IceLevel1").IsActive());
}

}  // namespace
}  // namespace pallidora
