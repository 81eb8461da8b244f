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

class TileViewTest : public GameTest {
 protected:
  void SetUp() override { game.StartPlaying(); }

  static TileGround& Tile(int tag) { return *Player::Instance()->GetTileByTag(tag); }
  static SceneObject& Named(std::string_view name) { return *Scene::Current().Root().Find(name); }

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
  for (const int rank : {5, 0, 5}) {
    Soak(Tile(kPlain), rank);
    Wait(0.4f);
    EXPECT_TRUE(grass.IsActive());
  }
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
  EXPECT_THAT(Stages(kPlain), ElementsAre(EGT_Desert_1));
  tile.RemoveEffect(TileGroundEffectType::MeteorFire);
  game.Frames(2);
  EXPECT_THAT(Stages(kPlain), ElementsAre(EGT_Desert_1, EGT_Desert_2));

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
  const std::pair<int, std::vector<float>> steps[] = {{10, {0.5f}}, {30, {1}}, {-40, {}}};
  for (const auto& [change, expected] : steps) {
    Tile(kPlain).AddToxic(change);
    game.Frames(2);
    EXPECT_EQ(glows(), expected) << change;
  }
}

TEST_F(TileViewTest, TheIceMountainGrowsWithTheIcebergsRanks) {
  const TileList ice = Player::Instance()->TilesWhere([](const TileGround& tile) { return tile._Height == 0; });
  for (const auto& [ranks, level] : {std::pair{2, 1}, {6, 2}, {11, 3}, {24, 4}}) {
    int left = ranks;
    for (TileGround* tile : ice) {
      Soak(*tile, std::min(left, 3));
      left -= tile->_CurrentWaterRank;
    }
    EXPECT_EQ(IceMountainView::GetIceMountainLevel(), level) << ranks;
  }
  Wait(3.1f);
  EXPECT_TRUE(Named("IceLevel4").IsActive());
  EXPECT_FALSE(Named("IceLevel1").IsActive());
}

}  // namespace
}  // namespace pallidora
