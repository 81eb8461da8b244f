#include "content/bot.h"

namespace pallidora {
namespace {

// A creature stays while the ground of its tile's rank, or of one of so many ranks below, suits it.
constexpr int kRanksTolerated = 3;
constexpr int kProjectsPerVisit = 2;
// A guess at the water that the neighbours need to yield one more unit of food.
constexpr int kWaterPerFood = 60;
constexpr float kSecondsPerRain = 3;

// The first rank from `from` on whose ground suits the species.
std::optional<int> NextSuitableRank(const TileGround& tile, const MonsterTableData& species, int from) {
  const GroundList& grounds = tile.GetGrounds();
  for (int rank = std::max(from, 0); rank < GROUND_COUNT; ++rank) {
    if (species.LivesOn(grounds[rank])) return rank;
  }
  return std::nullopt;
}

bool CanGrowWithoutHarm(const TileGround& tile) {
  if (tile.IsAreaMember() || tile.IsTopWaterRank()) return false;
  return std::ranges::all_of(tile.GetMonsterData(), [&](const MonsterRef& resident) {
    return NextSuitableRank(tile, *resident->_MonsterTableData, tile._CurrentWaterRank + 1 - kRanksTolerated)
        .has_value();
  });
}

}  // namespace

// Raises a tile by one rank. Under the sea that takes sun.
bool Bot::Grow(TileGround& tile) {
  if (!HasTime() || !CanGrowWithoutHarm(tile) || (tile.isUnderSea() && !data.SunAvailable)) return false;
  if ((tile.isUnderSea() ? tile.Sun() : tile.Rain()) != ERROR_CODE::SUCCESS) return false;
  planet.Frame(kSecondsPerRain);
  return true;
}

bool Bot::GrowCheapest(const TileList& tiles) {
  TileList candidates;
  std::ranges::copy_if(tiles, std::back_inserter(candidates),
                       [](TileGround* tile) { return CanGrowWithoutHarm(*tile); });
  return !candidates.empty() && Grow(*std::ranges::min(candidates, {}, &TileGround::GetRainWaterRequirement));
}

void Bot::CareForCreatures() {
  for (const MonsterRef& creature : player.GetAllMonsterData()) {
    TileGround& home = creature->_Parent->AreaCentre();
    if (!player.CheckIslandAvailable(home.series)) continue;
    if (creature->_homeless) Grow(home);
    if (creature->_hungry) GrowCheapest(home.GetNearGrounds());
  }
}

// For each new species that no tile offers yet, the tile that is closest to offering it; the easiest come first.
std::vector<Bot::Project> Bot::FindProjects() const {
  const TileList tiles = OpenTiles();
  std::vector<Project> projects;
  for (const MonsterTableData& species : Tables()._MonsterTable) {
    if (!IsNew(species.id) || species.SpecialCondition != 0) continue;
    std::optional<Project> best;
    for (TileGround* tile : tiles) {
      if (!species.LivesAtHeight(tile->_Height) || tile->IsAreaMember()) continue;
      const std::optional<int> rank = NextSuitableRank(*tile, species, tile->_CurrentWaterRank);
      if (!rank || (*rank > tile->_CurrentWaterRank && !CanGrowWithoutHarm(*tile))) continue;
      const int water = *rank > 0 ? tile->GetWaterRankArray()[*rank - 1] - tile->_TileGroundData._Water : 0;
      const int food = species.Food + 1 - tile->GetRestFoodOnGround();
      const int effort = std::max(water, 0) + std::max(food, 0) * kWaterPerFood;
      if (!best || effort < best->effort) best = Project{tile, &species, effort};
    }
    if (best && best->effort > 0) projects.push_back(*best);
  }
  std::ranges::stable_sort(projects, {}, &Project::effort);
  return projects;
}

void Bot::Pursue(const Project& project) {
  TileGround& tile = *project.tile;
  const MonsterTableData& species = *project.species;
  while (NextSuitableRank(tile, species, tile._CurrentWaterRank) > tile._CurrentWaterRank && Grow(tile)) {
  }
  while (tile.Suits(species) && tile.GetRestFoodOnGround() <= species.Food) {
    TileList feeders = tile.GetNearGrounds();
    if (NextSuitableRank(tile, species, tile._CurrentWaterRank + 1) == tile._CurrentWaterRank + 1)
      feeders.push_back(&tile);
    if (!GrowCheapest(feeders)) break;
  }
}

void Bot::PrepareNewHomes() {
  int begun = 0;
  for (const Project& project : FindProjects()) {
    const DateTime before = Now();
    Pursue(project);
    if (Now() > before && ++begun == kProjectsPerVisit) break;
  }
}

// Spends what the next windmill does not need on the barest land, sparing the tiles that offer something new.
void Bot::SpreadGreen() {
  TileList tiles = OpenTiles();
  std::erase_if(tiles, [this](const TileGround* tile) { return ChanceOfSomethingNew(*tile) > 0; });
  while (data.Energy() > player.CurrentWindmill().EnergyUpgrade && GrowCheapest(tiles)) {
  }
}

}  // namespace pallidora
