/*
 * Finds the merges that a root tile can start and carries them out. GetCombineList takes the types
 * of the water rank table whose site lies on this tile, and turns the site's shape into sets of
 * partner tiles with the root added last. Combine takes such a set, charges its energy, and pools
 * the water on one centre tile, to which the others point by coordinates. It leaves the ground
 * itself alone: the dirty flags make changeGround pick it up later.
 */
#include <algorithm>
#include <array>

#include "core/player/player.h"
#include "core/tiles/water_rank.h"
#include "foundation/saturate.h"

namespace pallidora {
namespace {

using enum GroundType;

enum class Shape {
  Triangle,   // the root and two free neighbours that touch
  FreeRing,   // the root and six free neighbours
  GrownRing,  // the root and its six neighbours, around a smaller area of the same kind
  Fixed,      // the root and two given tiles
};

// A place where a kind of combined area can grow.
struct Site {
  GroundType type;
  TileCell root;
  Shape shape;
  // Read for GrownRing sites: the smaller area that the root must already show.
  GroundType grownFrom = EGT_None;
  // Read for Fixed sites, where the root is not among the two.
  std::array<TileCell, 2> fixedTiles{};
};

// Neither column is a key by itself: {9, 5} serves two types, and EGT_SnowField_1 has two roots.
// FindSite therefore matches type and root together.
constexpr Site kSites[] = {
    {EGT_SacredForest_1, {9, 5}, Shape::Triangle},
    {EGT_SacredForest7_1, {9, 5}, Shape::GrownRing, EGT_SacredForest_1},
    {EGT_Savanna_1, {11, 7}, Shape::Triangle},
    {EGT_Savanna7_1, {11, 7}, Shape::GrownRing, EGT_Savanna_1},
    {EGT_Swamp_1, {6, 7}, Shape::Triangle},
    {EGT_Oasis_1, {15, 6}, Shape::FreeRing},
    {EGT_SnowField_1, {9, 9}, Shape::Fixed, EGT_None, {{{8, 10}, {8, 9}}}},
    {EGT_SnowField_1, {13, 8}, Shape::Fixed, EGT_None, {{{14, 8}, {14, 9}}}},
    {EGT_Volcanic_1, {10, 10}, Shape::Fixed, EGT_None, {{{11, 9}, {10, 9}}}},
    {EGT_Volcanic_1, {15, 9}, Shape::Fixed, EGT_None, {{{15, 8}, {14, 9}}}},
};

// Both sizes count the root. FindCentre and Combine tell the shape of a finished list by them.
constexpr size_t kTriangleSize = 3;
constexpr size_t kRingSize = 7;

const Site* FindSite(const TileGround& root, GroundType type) {
  for (const Site& site : kSites) {
    if (site.type == type && site.root == TileCell{root._CoorX, root._CoorY}) return &site;
  }
  return nullptr;
}

// Pairs up free neighbours that also touch each other, so that all three tiles meet. The second
// index starts after the first, which yields each pair once: with six free neighbours around the
// root there are six pairs.
std::vector<TileList> TrianglePartners(const TileGround& root) {
  TileList free = root.GetNearGrounds();
  std::erase_if(free, [](const TileGround* tile) { return !tile->IsCombineAvailable(); });
  std::vector<TileList> pairs;
  for (auto first = free.begin(); first != free.end(); ++first) {
    for (auto second = first + 1; second != free.end(); ++second) {
      if ((*first)->DistanceTo((*second)->_CoorX, (*second)->_CoorY) == 1) pairs.push_back({*first, *second});
    }
  }
  return pairs;
}

// Gives one pair, or nothing at all when either tile is absent or already part of an area.
std::vector<TileList> FixedPartners(const Site& site) {
  TileList pair;
  for (const TileCell cell : site.fixedTiles) {
    TileGround* tile = Player::Instance()->GetTileByCoordinate(cell.column, cell.row);
    if (!tile || tile->_TileGroundData.IsCombineGround) return {};
    pair.push_back(tile);
  }
  return {pair};
}

// Every set of tiles that the root can merge with.
std::vector<TileList> Partners(const TileGround& root, const Site& site) {
  if (site.shape == Shape::Triangle) return TrianglePartners(root);
  if (site.shape == Shape::Fixed) return FixedPartners(site);
  const TileList& ring = root.GetNearGrounds();
  // A root at the edge of the map has fewer than six neighbours and cannot form a ring.
  if (ring.size() + 1 != kRingSize) return {};
  // A GrownRing skips this test, because tiles of the smaller area it replaces are in an area
  // already and would fail it.
  if (site.shape == Shape::FreeRing && !std::ranges::all_of(ring, &TileGround::IsCombineAvailable)) return {};
  return {ring};
}

// The centre of a triangle is alone in its column; that of a ring has two more tiles in its own.
TileGround& FindCentre(const TileList& list, TileGround& fallback) {
  for (TileGround* tile : list) {
    const auto inColumn = std::ranges::count(list, tile->_CoorX, &TileGround::_CoorX);
    const auto isListed = [&](int tag) { return std::ranges::count(list, tag, &TileGround::_AreaTag) > 0; };
    // The centre need not be the root. For root {10, 10} with {11, 9} and {10, 9}, column 10 holds
    // two tiles and column 11 one, so {11, 9} becomes the centre.
    if (list.size() == kTriangleSize && inColumn == 1) return *tile;
    if (list.size() == kRingSize && isListed(tile->_AreaTag - 1) && isListed(tile->_AreaTag + 1)) return *tile;
  }
  return fallback;
}

int PooledWater(const TileList& list) {
  int water = 0;
  for (const TileGround* tile : list) AddSaturating(water, tile->_TileGroundData._Water);
  return water;
}

}  // namespace

bool TileGround::BelongsToAreaAt(int x, int y) const {
  // The flag has to be tested too: LeaveArea resets the coordinates to 0, so a free tile would
  // otherwise seem to belong to an area centred at (0, 0).
  const TileGroundData& record = _TileGroundData;
  return record.IsCombineGround && record.CombineCenter_coorX == x && record.CombineCenter_coorY == y;
}

// Falls back to the tile itself when the centre's coordinates lead to no tile.
// UpdateAreaMembership relies on this to spot a member without a centre.
TileGround& TileGround::AreaCentre() const {
  const TileGroundData& record = _TileGroundData;
  TileGround* centre =
      IsAreaMember() ? Player::Instance()->GetTileByCoordinate(record.CombineCenter_coorX, record.CombineCenter_coorY)
                     : nullptr;
  return centre ? *centre : const_cast<TileGround&>(*this);
}

bool TileGround::IsCombineAvailable() const {
  return !_TileGroundData.IsCombineGround && !HasEffect(TileGroundEffectType::Hotel) &&
         !HasEffect(TileGroundEffectType::Ape);
}

bool TileGround::IsCombineRootAvailable(GroundType type) const {
  const Site* site = FindSite(*this, type);
  if (!site) return false;
  // The root may be inside an area here, since growing starts from one.
  if (site->shape == Shape::GrownRing) return IsStageOf(Ground(), site->grownFrom);
  const bool isThereAlready = Ground() == type && (type == EGT_SacredForest_1 || type == EGT_Savanna_1);
  return !_TileGroundData.IsCombineGround && !isThereAlready;
}

std::vector<CombineGroundData> TileGround::GetCombineList() {
  std::vector<CombineGroundData> offers;
  for (const CombineWaterRankData& row : Tables()._CombineWaterRankTable) {
    if (!IsCombineRootAvailable(row.type)) continue;
    // FindSite cannot give null here, as IsCombineRootAvailable has just found the same site.
    for (TileList& tiles : Partners(*this, *FindSite(*this, row.type))) {
      tiles.push_back(this);
      offers.push_back({row.type, std::move(tiles)});
    }
  }
  return offers;
}

int TileGround::GetCombineWaterRequirement(const TileList& list, GroundType type) {
  const CombineWaterRankData* last = nullptr;
  for (const CombineWaterRankData& row : Tables()._CombineWaterRankTable) {
    if (row.type == type) last = &row;
  }
  // The shortfall is measured from the pooled water of the whole list, not from the root's own. A
  // type without a row needs none.
  return last ? WaterToRaise(last->WaterRank, PooledWater(list)) : 0;
}

int TileGround::GetCombineEnergyRequirement(const TileList& list, GroundType type) {
  const double water = GetCombineWaterRequirement(list, type);
  return SaturateToInt(water * GlobalDefine::EnergyConsumeRainingPerWater);
}

// Expects a list that includes this tile, as GetCombineList builds it, since this tile is the
// fallback centre. The cost is checked before anything changes, so a refusal leaves the tiles as
// they were.
ERROR_CODE TileGround::Combine(const TileList& list, GroundType type) {
  const int cost = GetCombineEnergyRequirement(list, type);
  if (const ERROR_CODE refusal = CheckCanWorkOn(cost); refusal != ERROR_CODE::SUCCESS) return refusal;
  RemoveEffect(TileGroundEffectType::Fire);

  TileGround& centre = FindCentre(list, *this);
  if (list.size() == kTriangleSize) {
    // True for {13, 8} with {14, 8} and {14, 9}, where the centre is in column 13; false for {9,
    // 9} with {8, 10} and {8, 9}.
    centre._TileGroundData.DirectRight =
        std::ranges::any_of(list, [&](const TileGround* tile) { return tile->_CoorX > centre._CoorX; });
  }
  // Must be summed before the loop below empties the tiles. Tiles with 10, 20 and 30 pool 60; if
  // 40 more are required, the centre ends with 100 and the others with 0.
  const double water = static_cast<double>(PooledWater(list)) + GetCombineWaterRequirement(list, type);
  for (TileGround* tile : list) {
    TileGroundData& record = tile->_TileGroundData;
    record.IsCombineGround = true;
    record.IsCombineCenter = tile == &centre;
    record.CombineCenter_coorX = centre._CoorX;
    record.CombineCenter_coorY = centre._CoorY;
    record.CombineType = type;
    // Also flags the water as dirty, which makes each member look up its new ground.
    tile->SetWater(0);
    tile->SetDisplayGroundDirty();
  }
  // Comes after the loop, which has emptied the centre as well.
  centre.SetWater(water);
  Player::Instance()->gainEnergy(-cost);
  SetDisplayGroundDirty();
  SetGroundWaterDirty();
  return ERROR_CODE::SUCCESS;
}

}  // namespace pallidora
