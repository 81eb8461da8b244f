/*
 * Shapes the current planet for a save by setting the water of its tiles, then running GameUpdate
 * so that the rules follow. Each recipe turns a tile's place or height into a share, which Water
 * turns into a ground rank. A player must exist before these are called.
 */
#include "support/planets.h"

#include "core/player/player.h"

namespace pallidora {
namespace {

// Puts the tile at this share of its way from barren to its wettest ground.
void Water(TileGround& tile, float share) {
  const GroundList& grounds = tile.GetGrounds();
  // Counts up to the first entry equal to the last, so repeats of the wettest ground add no ranks.
  // With a top rank of 4, a share of 0.6 gives 2.4, rounded to rank 2, and the water becomes one
  // more than entry 1 of the rank array.
  const auto topRank = static_cast<float>(std::ranges::find(grounds, grounds.back()) - grounds.begin());
  const int rank = static_cast<int>(std::lround(std::clamp(share, 0.f, 1.f) * topRank));
  tile.SetWater(rank == 0 ? 0 : tile.GetWaterRankArray()[rank - 1] + 1);
}

}  // namespace

void GrowingPlanet() {
  for (TileGround* tile : Player::Instance()->GetAllTileGround()) {
    // Falls from 1.05 at (14, 9) to 0.05 at a distance of 9; Water clamps what goes below 0.
    const float wetness = 1.05f - glm::distance(Vec2{tile->Object().Position()}, Vec2{14, 9}) / 9;
    Water(*tile, tile->_Height <= 2 || tile->_Height == 5 ? wetness * 2.5f : wetness + Random::Range(-0.15f, 0.05f));
  }
  Player::Data().SunAvailable = true;
  Player::Instance()->GameUpdate(1);
  Populate(24);
}

void LushPlanet() {
  PlayerData& data = Player::Data();
  data.SunAvailable = data.CoralPurchased = data.PrehistoryPurcahsed = true;
  for (TileGround* tile : Player::Instance()->GetAllTileGround()) {
    const Vec2 place = tile->Object().Position();
    const bool isWoodland = tile->_Height == 3 || tile->_Height == 4 || tile->_Height == 6 || tile->_Height == 7;
    // The waves swing the woodland share between 0.36 and 1.08 at most, so wetter and drier
    // patches alternate smoothly.
    Water(*tile, isWoodland ? 0.72f + 0.36f * std::sin(place.x * 0.42f - 1.9f) * std::cos(place.y * 0.3f - 2.6f)
                            : Random::Range(0.9f, 1.6f));
  }
  Player::Instance()->GameUpdate(1);
}

void SoakedPlanet() {
  for (TileGround* tile : Player::Instance()->GetAllTileGround()) {
    if (!tile->IsAreaMember()) Water(*tile, 1);
  }
  // The food follows the grounds by a tick.
  for (int tick = 0; tick < 2; ++tick) Player::Instance()->GameUpdate(1);
}

void Populate(int creatureCount) {
  constexpr int kMostRounds = 100;
  Player& player = *Player::Instance();
  Player::Data().isAnimalOn = true;
  int count = player.CountMonsters();
  // Births may fail, so the tiles are tried again in a new order; after 100 rounds it stops, even
  // with fewer creatures than asked.
  for (int round = 0; round < kMostRounds; ++round) {
    for (TileGround* tile : player.ShuffleTiles()) {
      if (count == creatureCount) return;
      const MonsterRef creature = player.CheckIslandAvailable(tile->series) ? tile->MonsterBorn(true) : nullptr;
      if (!creature) continue;
      tile->AddMonster(creature);
      ++count;
    }
  }
}

}  // namespace pallidora
