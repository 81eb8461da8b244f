#pragma once

#include <array>
#include <vector>

#include "core/tiles/tile_ground.h"
#include "map/terrain/field.h"
#include "map/terrain/watercourse.h"

namespace pallidora {

// The lie of the land, which never changes: coasts, terraces, lake basins and river beds, derived from the tiles.
class TerrainShape {
 public:
  static constexpr int kTerraceCount = 4;
  // A cliff hangs below its terrace, whose top thus stays where its tiles are. The lowest has only a lip.
  static constexpr float kCliffHeight = 0.44f;
  static constexpr float kLipHeight = 0.13f;

  static const TerrainShape& Current();
  // 0 for the beach and the reef.
  static int TerraceOf(const TileGround& tile);

  TerrainShape();

  int TerraceAt(Vec2 point) const;
  // Whether a plant can stand here: not in the sea, on a cliff or in a bed. The reef is open ground too.
  bool IsOpenGround(Vec2 point) const;

  Field coast, reef, reefDeep;
  // -1 around the iceberg, 1 around the prehistoric island.
  Field region;
  std::array<Field, kTerraceCount> terraces;
  Field basin, riverBed{-2};
  // Of the nearest river: how far downstream of its lake, and its index.
  Field downstream, riverIndex;
  std::vector<Watercourse> rivers;

 private:
  void MarkRegions(const TileList& tiles);
  void DigRiver(Watercourse river);
};

}  // namespace pallidora
