#pragma once

#include <string_view>

// What the bake and the game agree on. The index has one record a line, its fields separated by tabs:
//
//   sprite  path  <picture>
//   part    name  parent  hidden  jointX  jointY  [<picture>]     (a part of the sprite above it)
//
//   <picture> = width height pivotX pivotY texelSize left top columns rows file offset levelBytes...
//
// `left`, `top`, `columns` and `rows` place the trimmed pixels on the drawing, in texels. From `offset` on, the file
// holds one Zstandard frame of premultiplied RGBA for each level, every level half as fine as the one before.
namespace pallidora::sprite_format {

inline constexpr std::string_view kIndexFile = "sprites.tsv";
inline constexpr std::string_view kPixelFolder = "sprites";
inline constexpr std::string_view kSpriteRecord = "sprite";
inline constexpr std::string_view kPartRecord = "part";

// The longest side of a drawing in texels, so that with its border it fits any GLES 3 texture.
inline constexpr int kMaxSide = 2046;

// A colour look-up texture is this many slices side by side, one for each blue, with red across and green down.
inline constexpr int kLookupSteps = 16;

// The length at `level` of a side that has `texels` at level 0.
constexpr int SideAtLevel(int texels, int level) { return (texels + (1 << level) - 1) >> level; }

}  // namespace pallidora::sprite_format
