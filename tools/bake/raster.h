#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace pallidora::bake {

// Red, green and blue, each premultiplied, then alpha.
using Texel = std::array<std::uint8_t, 4>;
inline constexpr int kAlpha = 3;
inline constexpr int kOpaque = 255;

struct TexelBox {
  int left = 0;
  int top = 0;
  int columns = 0;
  int rows = 0;
};

// A rasterised picture, top row first.
struct Raster {
  Raster(int columns, int rows) : columns(columns), rows(rows), texels(static_cast<std::size_t>(columns) * rows) {}

  // Rasterises SVG markup to fill `width` x `height` texels. Throws std::runtime_error.
  static Raster FromSvg(const std::string& markup, double width, double height);

  Texel& At(int x, int y) { return texels[y * columns + x]; }
  // Transparent beyond the right and lower edges.
  Texel Get(int x, int y) const { return x < columns && y < rows ? texels[y * columns + x] : Texel{}; }

  bool IsBlank() const;
  // The smallest box around all that is visible; a single texel when nothing is.
  TexelBox VisibleBox() const;
  Raster Cropped(const TexelBox& box) const;
  // The next coarser level: the mean of each two by two texels.
  Raster Halved() const;
  // Paints a raster of the same size over this one.
  void Paint(const Raster& top);

  int columns;
  int rows;
  std::vector<Texel> texels;
};

}  // namespace pallidora::bake
