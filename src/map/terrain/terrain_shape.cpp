/*
 * Derives the lie of the land from the tiles, as fields that are positive inside a shape and
 * negative outside. The constructor merges a blob for each fitting tile into coasts, reefs, basins
 * and terraces, then marks the regions and digs the rivers into fields of their own. TerraceAt and
 * IsOpenGround read the finished fields, so they can answer for any point and not just for tiles.
 */
#include "map/terrain/terrain_shape.h"

#include "core/player/player.h"

namespace pallidora {
namespace {

constexpr float kCoastRadius = 1.36f;
constexpr float kIceCoastRadius = 1.25f;
// Other tiles need room for a rim of sand; a beach is its own.
constexpr float kBeachRadius = 0.98f;
// By level: the first is the edge of terrace 1.
constexpr std::array kTerraceRadii{0.97f, 0.88f, 0.86f, 0.9f};
constexpr float kReefRadius = 1.15f;
constexpr float kBasinRadius = 1.02f;
// How far out the sea's bands, and everything else, have to be measured.
constexpr float kSeaReach = 5;
constexpr float kLandReach = 2;
// The windmill's knoll: the islet's tiles are all beach.
constexpr std::array<Blob, 2> kKnoll{{{{6.15f, 2.85f}, 0.92f}, {{7.3f, 2.95f}, 0.92f}}};
// The strait that keeps the islet off the main island, where the two beaches would melt together.
constexpr Vec2 kStrait{8.95f, 4.75f};
constexpr float kStraitRadius = 1.05f;
constexpr float kStraitDepth = 0.75f;
constexpr float kBrookMeander = 0.3f;

Vec2 PlaceOf(const TileGround& tile) { return TileCentre(tile._CoorX, tile._CoorY); }

// Goes by the last ground listed for the tile's height and not by the one on display, so a basin
// is there before its lake is.
bool IsBasin(const TileGround& tile) {
  const GroundType wettest = Tables().GetGroundTableByID(tile._Height).grounds.back();
  return wettest == GroundType::EGT_Lake || IsStageOf(wettest, GroundType::EGT_PrehistoryLake_1);
}

// `radiusOf` answers 0 for a tile that is no part of the shape.
Field ShapeOf(const TileList& tiles, float reach, auto radiusOf, std::vector<Blob> blobs = {}) {
  // Blobs passed in by the caller are merged along with those of the tiles.
  for (const TileGround* tile : tiles) {
    if (const float radius = radiusOf(*tile); radius > 0) blobs.push_back({PlaceOf(*tile), radius});
  }
  return Field::Merge(blobs, reach);
}

// Upstream of its lake a river is a brook, which comes straight down the terraces behind it.
Watercourse TraceRiver(const std::vector<int>& tags) {
  Player& player = *Player::Instance();
  const TileGround* tile = player.GetTileByTag(tags.front());
  std::vector<Vec2> waypoints;
  // Climbs row by row from the first tagged tile, for as long as the next one is a basin or on a
  // higher terrace. Over terraces 1, 2, 3, 3 it takes two tiles and stops at the second 3.
  while (const TileGround* behind = player.GetTileByCoordinate(tile->_CoorX, tile->_CoorY + 1)) {
    if (!IsBasin(*behind) && TerrainShape::TerraceOf(*behind) <= TerrainShape::TerraceOf(*tile)) break;
    tile = behind;
    // Odd and even rows lean to opposite sides, which makes the brook wind. In a basin it keeps to
    // the middle.
    const float aside = IsBasin(*tile) ? 0 : tile->_CoorY % 2 == 0 ? -kBrookMeander : kBrookMeander;
    // Put in front, as the walk goes upstream while the waypoints run downstream.
    waypoints.insert(waypoints.begin(), PlaceOf(*tile) + Vec2{aside, 0});
  }
  // The tiles upstream come first, so their number is the index of the first tagged tile.
  const int lakeIndex = std::ssize(waypoints);
  for (const int tag : tags) waypoints.push_back(PlaceOf(*player.GetTileByTag(tag)));
  constexpr float kTilesOutToSea = 1.6f;
  // Carries the last leg on by 1.6 times its length, which takes two waypoints. From x = 10 and 11
  // it goes on to 12.6.
  waypoints.push_back(waypoints.back() + (waypoints.back() - waypoints[waypoints.size() - 2]) * kTilesOutToSea);
  return {tags.front(), std::move(waypoints), lakeIndex};
}

}  // namespace

const TerrainShape& TerrainShape::Current() { return Scene::Current().State<TerrainShape>(); }

int TerrainShape::TerraceOf(const TileGround& tile) {
  // By height, from the iceberg's 0. Heights above 10 are the prehistoric island's own scale.
  constexpr std::array kTerraces{1, 0, 1, 1, 1, 1, 2, 2, 3, 3, 4, 0, 1, 1, 1, 2, 3};
  // Below 0 lies the reef. A height past the end of the table takes its last entry, so 20 gives
  // terrace 3.
  return tile._Height < 0 ? 0 : kTerraces[std::min<size_t>(tile._Height, kTerraces.size() - 1)];
}

TerrainShape::TerrainShape() {
  const TileList& tiles = Player::Instance()->GetAllTileGround();
  coast = ShapeOf(tiles, kSeaReach, [](const TileGround& tile) {
    if (TerraceOf(tile) == 0) return tile.isUnderSea() ? 0 : kBeachRadius;
    return tile.series == TileSeries::Iceberg ? kIceCoastRadius : kCoastRadius;
  });
  // The dent is 0.75 deep in the middle and about 0.28 at one radius. At three radii it is below
  // 0.0001, so stopping there leaves no visible step.
  Field::ForEachNear(kStrait, 3 * kStraitRadius, [&](int index, float x, float y) {
    const float away = glm::distance(Vec2{x, y}, kStrait) / kStraitRadius;
    coast[index] -= kStraitDepth * std::exp(-away * away);
  });
  reef = ShapeOf(tiles, kSeaReach, [](const TileGround& tile) { return tile.isUnderSea() ? kReefRadius : 0; });
  reefDeep = ShapeOf(tiles, kLandReach, [](const TileGround& tile) { return tile._Height < -2 ? kReefRadius : 0; });
  basin = ShapeOf(tiles, kLandReach, [](const TileGround& tile) { return IsBasin(tile) ? kBasinRadius : 0; });
  for (int level = 0; level < kTerraceCount; ++level) {
    // A tile belongs to each level below its own terrace, so the terraces lie on top of one
    // another: one on terrace 3 adds to levels 0, 1 and 2.
    const auto radiusOf = [&](const TileGround& tile) { return TerraceOf(tile) > level ? kTerraceRadii[level] : 0; };
    terraces[level] = ShapeOf(tiles, kLandReach, radiusOf,
                              level == 0 ? std::vector(kKnoll.begin(), kKnoll.end()) : std::vector<Blob>{});
  }
  MarkRegions(tiles);
  for (const std::vector<int>& tags : {GlobalDefine::Instance()->_River1, GlobalDefine::Instance()->_River2}) {
    // TraceRiver needs two tiles for the leg out to sea. A river that is skipped takes up no
    // index.
    if (tags.size() > 1) DigRiver(TraceRiver(tags));
  }
}

void TerrainShape::MarkRegions(const TileList& tiles) {
  constexpr float kRegionReach = 2.4f;
  for (const TileGround* tile : tiles) {
    if (tile->series != TileSeries::Iceberg && tile->series != TileSeries::Prehistory) continue;
    const float mark = tile->series == TileSeries::Iceberg ? -1 : 1;
    // Where two circles overlap, the later tile's mark stays.
    Field::ForEachNear(PlaceOf(*tile), kRegionReach, [&](int index, float, float) { region[index] = mark; });
  }
}

// Stamps a disc at each step of the course, and lets every sample keep the values of the disc it
// lies deepest in, or least far from. With a half width of 0.3, a sample 0.5 away gets -0.2.
void TerrainShape::DigRiver(Watercourse river) {
  for (float distance = 0; distance < river.Length(); distance += Watercourse::kStep) {
    const Vec2 point = river.PointAt(distance);
    const float halfWidth = river.HalfWidthAt(distance);
    Field::ForEachNear(point, kLandReach, [&](int index, float x, float y) {
      const float inside = halfWidth - std::hypot(x - point.x, y - point.y);
      if (inside <= riverBed[index]) return;
      riverBed[index] = inside;
      // Negative along the brook, upstream of the lake.
      downstream[index] = distance - river.lakeDistance;
      riverIndex[index] = static_cast<float>(rivers.size());
    });
  }
  // Comes last, because the size of the list before it is the index that the samples have just
  // been given.
  rivers.push_back(std::move(river));
}

int TerrainShape::TerraceAt(Vec2 point) const {
  // Searches from the top, so the highest terrace that holds the point wins. Terrace 3 is the
  // field at index 2.
  int terrace = kTerraceCount;
  while (terrace > 0 && terraces[terrace - 1].At(point) < 0) --terrace;
  return terrace;
}

bool TerrainShape::IsOpenGround(Vec2 point) const {
  constexpr float kMargin = 0.12f;
  // Has to come before the test of the coast, since tiles under the sea add nothing to that.
  if (reef.At(point) > 0) return true;
  if (coast.At(point) < 2 * kMargin || std::max(basin.At(point), riverBed.At(point)) > -kMargin) return false;
  const int terrace = TerraceAt(point);
  const float cliffBehind = terrace == 0 ? kLipHeight : kCliffHeight;
  // A higher terrace up to 0.5 further up (0.44 + 0.06) would hang its cliff over the point; from
  // the beach, 0.19 is enough. A lower one 0.12 further down means that the point is too near the
  // brink.
  return TerraceAt(point + Vec2(0, cliffBehind + kMargin / 2)) <= terrace &&
         TerraceAt(point - Vec2(0, kMargin)) >= terrace;
}

}  // namespace pallidora
