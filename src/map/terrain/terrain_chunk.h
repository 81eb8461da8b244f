#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "map/terrain/relief.h"

namespace pallidora {

// One round part of any number of shapes.
struct Blob {
  Vec2 center;
  float radius;
  // For each shape, how far the blob has grown into it, from 0 to 1.
  std::vector<float> shares;
};

// A square of the land, cut into quads so that hardly a pixel is painted twice. A cell wholly inside a band is part of
// a plain opaque run; a cell that an edge crosses carries its corners' distances to that edge, from which the shader
// cuts it out, smooth at any zoom.
struct TerrainChunk {
  static constexpr float kCell = 0.125f;
  static constexpr int kCells = 24;
  static constexpr float kSide = kCell * kCells;
  static constexpr int kDeepestDrop = 4;

  struct Vertex {
    Vec2 position;
    Vec2 distances;  // to the band's edge and to its mask's; positive inside
    std::uint32_t color;
  };

  void Build(const Relief& relief, std::span<const Blob> blobs);

  Rect area;
  bool isStale = true;
  // Six vertices a quad.
  std::vector<Vertex> solid, edges;
};

}  // namespace pallidora
