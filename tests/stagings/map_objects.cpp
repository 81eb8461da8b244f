/*
 * Builds stagings that show map objects close up. A staging function starts play with a planet,
 * brings out the object where the planet alone does not, and aims the camera through Show.
 * Windmill, Hint and Litter return such functions with their arguments captured by value, because
 * the function runs after the factory has returned.
 */
#include "core/player/player.h"
#include "foundation/species_ids.h"
#include "map/decorations/decoration_view_manager.h"
#include "map/hints/rainbow_manager.h"
#include "map/hints/special_monster_hint_manager.h"
#include "support/planets.h"
#include "support/staging.h"

namespace pallidora {
namespace {

using enum GroundType;

constexpr int kFirstDecoration = 301;

void Show(GameHarness& game, Vec2 center, float size) {
  game.LookAt(center, size);
  game.RunFor(3, 1.f / 30);
}

// Every plain decoration, with a row of worn-out ones in front.
void Decorate() {
  GrowingPlanet();
  constexpr int kColumns = 7, kSound = 19, kWornOut = 7;
  for (int i = 0; i < kSound + kWornOut; ++i) {
    const bool isWornOut = i >= kSound;
    // Sound ones take slots 0 to 18, which gives rows 0 to 2 at y 8.5, 10.1 and 11.7. Worn-out
    // ones take slots -7 to -1, and floor puts them all in row -1 at y 6.9; integer division would
    // send all but -7 to row 0.
    const int slot = isWornOut ? i - kSound - kColumns : i;
    const float y = 8.5f + 1.6f * std::floor(static_cast<float>(slot) / kColumns);
    const auto key = std::make_shared<CustomVector3>(8.6f + 1.5f * static_cast<float>(i % kColumns), y, y);
    Player::Data().Decorations[key] = {
        kFirstDecoration + i % kSound, *key, {}, Now() - std::chrono::days{1}, isWornOut};
  }
}

void PlaceDecoration(GameHarness& game) {
  game.StartPlaying([] {
    Decorate();
    Player::Data().ItemBag[kFirstDecoration] = 2;
  });
  Show(game, {13, 9}, 4.2f);
  DecorationViewManager::Instance()->OnDrawDecoration(kFirstDecoration);
  game.Tap("yesButton");
  game.Settle();
  // The last column stands at 8.6 + 1.5 * 6 = 17.6, so this tap lands to the right of the grid.
  game.TapWorld({18.8f, 9});
  game.RunFor(1);
}

Staging Windmill(int level, DateTime time = MakeDateTime(2027, 3, 9, 12)) {
  const auto stage = [=](GameHarness& game) {
    game.clock.Set(time);
    game.StartPlaying([=] {
      constexpr int kVeteran = 25;
      // Of the levels listed below, 1, 5 and 13 stand on the growing planet, 25 and above on the
      // lush one.
      level < kVeteran ? GrowingPlanet() : LushPlanet();
      Player::Data().WindmillLevel = level;
    });
    Show(game, {6.9f, 3.6f}, 2.6f);
  };
  return {fmt::format("map-windmill-{:02}", level), stage, true};
}

struct Area {
  GroundType type;
  int rootTag;
};

void Form(const Area& area) {
  TileGround& root = *Player::Instance()->GetTileByTag(area.rootTag);
  Player::Data().SetEnergy(GlobalDefine::MaxEnergy);
  // The first offer of the wanted type that succeeds ends the search. The tag must belong to an
  // existing tile, as the pointer is dereferenced unchecked.
  for (const CombineGroundData& offer : root.GetCombineList()) {
    if (offer.CombineType == area.type && root.Combine(offer.TileList, area.type) == ERROR_CODE::SUCCESS) break;
  }
  Player::Instance()->GameUpdate(1);
}

// Draws hints until that species has one.
Staging Hint(std::string name, int species, std::vector<Area> areas = {}) {
  const auto stage = [=](GameHarness& game) {
    game.StartPlaying([=] {
      // Order counts: the tree staging merges the root at (9, 5) into EGT_SacredForest_1 and then
      // the same root into EGT_SacredForest7_1.
      for (const Area& area : areas) Form(area);
      SoakedPlanet();
    });
    SpecialMonsterHintManager& hints = *SpecialMonsterHintManager::Instance();
    TileList hinted;
    game.RunUntil(
        [&] {
          hints.UpdateHintView();
          hinted = Player::Instance()->TilesWhere(
              [&](const TileGround& tile) { return hints.IsSpecialMonsterViewExist(tile, species); });
          return !hinted.empty();
        },
        3);
    // The run ends at the first check that finds a hint, so the manager's last child is taken as
    // the one just drawn.
    Show(game, hints.Object().Children().back()->Position(), 3.5f);
  };
  return {"map-hint-" + name, stage, true};
}

void ShowRainbow(GameHarness& game) {
  game.StartPlaying(GrowingPlanet);
  // One call to DrawRainbow need not yield a rainbow, so it is repeated; the tile must be able to
  // get one, as nothing else ends the loop.
  RainbowManager& rainbows = *RainbowManager::Instance();
  while (rainbows.rainbowList.empty()) rainbows.DrawRainbow(9, 5);
  Show(game, Player::Instance()->GetTileByCoordinate(9, 5)->Object().Position(), 3.5f);
}

Staging Litter(std::string name, int mission, int pieces, Vec2 center) {
  const auto stage = [=](GameHarness& game) {
    game.StartPlaying(LushPlanet);
    Player::Data().missionData.CurrentMissionID = mission;
    Player::Data().missionData.TargetQuantities = pieces;
    // The mission is written straight into the data after play has begun, so its listeners have to
    // be told by hand.
    Player::Instance()->MissionChanged.Emit();
    Show(game, center, 5);
  };
  return {"map-litter-" + name, stage, true};
}

void ShowStatue(GameHarness& game) {
  game.StartPlaying(LushPlanet);
  Show(game, {56.5f, 21.5f}, 3.5f);
}

const Stagings kStagings{
    {"map-decorations", PlaceDecoration, true},
    Windmill(1),
    Windmill(5),
    Windmill(13),
    Windmill(25),
    Windmill(37),
    Windmill(40, GameHarness::kDefaultTime),
    Hint("lake", Species::LakeSerpent),
    Hint("tree", Species::ForestStag, {{EGT_SacredForest_1, TileTag(9, 5)}, {EGT_SacredForest7_1, TileTag(9, 5)}}),
    Hint("snow", Species::Yeti, {{EGT_SnowField_1, TileTag(13, 8)}}),
    Hint("leaves", Species::FeatheredSerpent),
    Hint("rock", Species::Sphinx, {{EGT_Oasis_1, TileTag(15, 6)}}),
    Hint("smoke-west", Species::Phoenix, {{EGT_Volcanic_1, TileTag(10, 10)}}),
    Hint("smoke-east", Species::Phoenix, {{EGT_Volcanic_1, TileTag(15, 9)}}),
    {"map-rainbow", ShowRainbow, true},
    Litter("land", 1, 30, {16, 11}),
    Litter("sea", 9, 6, {15, 4}),
    {"map-statue", ShowStatue, true},
};

}  // namespace
}  // namespace pallidora
