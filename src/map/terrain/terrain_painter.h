#pragma once

#include "map/terrain/ground_cover.h"
#include "map/terrain/scrolling_cache.h"
#include "map/terrain/terrain_shape.h"

namespace pallidora {

// The terrain's side on the graphics processor: it feeds terrain.frag and surf.frag. It needs a GL context.
class TerrainPainter {
 public:
  explicit TerrainPainter(const TerrainShape& shape);

  void SetCover(const TileGround& tile, const GroundCover& cover);
  // How far from its lake each river's water has run.
  void SetRiverReach(int river, float reach);
  void Draw(DrawContext& context, double seconds);

 private:
  const TerrainShape& shape;
  Shader terrainShader, surfShader;
  Texture shoreField, terraceField, waterField;
  // A texel a tile.
  Bitmap coverA, coverB;
  Texture coverTextureA, coverTextureB;
  bool coverHasChanged = false;
  Vec2 riverReach{0, 0};
  ScrollingCache cache;
};

}  // namespace pallidora
