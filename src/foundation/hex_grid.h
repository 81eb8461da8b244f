#pragma once

#include <glm/vec2.hpp>

namespace pallidora {

// Tiles stand in columns, and odd columns are raised by half a row.
inline constexpr float kColumnSpacing = 1.49f;
inline constexpr float kRowSpacing = 1.72f;
inline constexpr float kOddColumnRise = 0.86f;

// A tile's column and row.
struct TileCell {
  int column = 0;
  int row = 0;

  bool operator==(const TileCell&) const = default;
};

// A tag names a tile in one number.
inline constexpr int kTagsPerColumn = 1000;
constexpr int TileTag(int column, int row) { return column * kTagsPerColumn + row; }
constexpr TileCell CellOfTag(int tag) { return {tag / kTagsPerColumn, tag % kTagsPerColumn}; }

inline glm::vec2 TileCentre(int column, int row) {
  return {(column + 0.5f) * kColumnSpacing, (row + 0.5f) * kRowSpacing + (column % 2 == 1 ? kOddColumnRise : 0)};
}

}  // namespace pallidora
