/*
 * Plays the New Year campaign on set dates in February 2022 and checks when fireworks bring up a
 * shadow on the map. StartOn sets the clock before play begins, so the game starts on the chosen
 * day. The first test taps with firecrackers from the bag, SetOff places fireworks straight into
 * the scene, and the last test asks the manager for a shadow with a given percentage. What came of
 * it is read from the manager and from the special condition of the tile.
 */
#include "events/campaigns/new_year/chinese_new_year_manager.h"
#include "foundation/species_ids.h"
#include "map/hints/special_monster_hint_manager.h"
#include "support/season_test.h"

namespace pallidora {
namespace {

class NewYearTest : public SeasonTest {
 protected:
  void StartOn(DateTime day) {
    game.clock.Set(day);
    game.StartPlaying([] { GrowHomeFor(Species::Nian); });
  }

  static ChineseNewYearManager& Manager() { return *ChineseNewYearManager::Instance(); }
  static bool CanNianBeBornOn(const TileGround& tile) {
    return tile.IsSpecialConditionMatch(Tables().GetMonsterTableByID(Species::Nian).SpecialCondition);
  }

  void SetOff(const std::string& firework, const TileGround& tile, int count) {
    std::vector<Handle<SceneObject>> burning;
    while (std::ssize(burning) < count) burning.emplace_back(Place("ChineseNewYear/" + firework, tile));
    game.RunFor(6, 0.1f);
    // A handle turns false once its object is gone, so this shows that every firework has burnt
    // out within the 6 seconds.
    EXPECT_TRUE(std::ranges::none_of(burning, [](const auto& object) { return static_cast<bool>(object); }));
  }
};

TEST_F(NewYearTest, FirecrackersSetOffByTappingSoonRaiseTheShadow) {
  constexpr int kFirecracker = 6;
  constexpr int kStock = 20;
  StartOn(MakeDateTime(2022, 2, 1, 12));
  Give(kFirecracker, kStock);
  int used = 0;
  // Chance decides how many are needed, so the loop ends at the first shadow or when the stock is
  // gone. If 3 were used, 17 must be left.
  for (; used < kStock && !Manager().IsNianShadowShow(); ++used) {
    UseAt(kFirecracker, Meadow().Object().Position());
    game.RunFor(5, 0.1f);
  }
  EXPECT_TRUE(CanNianBeBornOn(Meadow()));
  EXPECT_EQ(InBag(kFirecracker), kStock - used);
}

TEST_F(NewYearTest, EachFireworkCanLightAFireAndRaiseTheShadowForAWhile) {
  StartOn(MakeDateTime(2022, 2, 1, 12));
  for (const char* firework : {"FieryTree", "Firecracker", "Fireworks"}) {
    SCOPED_TRACE(firework);
    // A fire left from the round before would make the check below pass by itself.
    Meadow().RemoveEffect(TileGroundEffectType::Fire);
    SetOff(firework, Meadow(), 150);
    EXPECT_TRUE(Meadow().HasEffect(TileGroundEffectType::Fire));
    EXPECT_TRUE(Manager().IsNianShadowShow());
    EXPECT_EQ(SpecialMonsterHintManager::Instance()->nianShadowTile.Get(), &Meadow());
    EXPECT_TRUE(CanNianBeBornOn(Meadow()));

    game.RunFor(90, 0.25f);
    EXPECT_FALSE(Manager().IsNianShadowShow());
    EXPECT_FALSE(CanNianBeBornOn(Meadow()));
  }
}

TEST_F(NewYearTest, ThereIsOneShadowOnlyOnGroundThatSuitsAndOnlyInSeason) {
  // One minute before midnight on the last day: the shadow can still come, and the 92 seconds
  // played below carry the game into the next day.
  StartOn(MakeDateTime(2022, 2, 20, 23, 59));
  const MonsterRef witness = Settle(Meadow());
  Settle(*Player::Instance()->GetTileByCoordinate(18, 5));
  std::vector<MonsterRef> saddened;
  Player::Instance()->CreatureSaddened.Connect(&Manager(), [&](MonsterRef creature) { saddened.push_back(creature); });
  const auto tryAt = [](Vec2 point, float percentage) {
    Manager().CheckCreateNianShadow(point.x, point.y, percentage);
    return Manager().IsNianShadowShow();
  };
  const Vec2 meadow = Meadow().Object().Position();

  EXPECT_FALSE(tryAt({-20, -20}, 100));
  EXPECT_FALSE(tryAt(TileCentre(18, 5), 100));
  EXPECT_FALSE(tryAt(meadow, 0));
  EXPECT_TRUE(tryAt(meadow, 100));
  // True here only says that a shadow is showing. The next check proves that it is still the first
  // one, on the meadow.
  EXPECT_TRUE(tryAt(Meadow().GetNearGrounds().front()->Object().Position(), 100));
  EXPECT_EQ(Manager().GetNianAppearTile(), &Meadow());
  game.RunFor(2);
  // Of the two settled creatures, only the one on the shadow's own tile is saddened, and just
  // once.
  EXPECT_THAT(saddened, testing::ElementsAre(witness));

  game.RunFor(90, 0.25f);
  EXPECT_FALSE(Manager().IsNianShadowShow());
  SetOff("Firecracker", Meadow(), 30);
  EXPECT_FALSE(Manager().IsNianShadowShow());
}

}  // namespace
}  // namespace pallidora
