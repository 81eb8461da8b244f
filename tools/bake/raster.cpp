/*
 * Turns SVG markup into texels through librsvg and Cairo, and offers the operations that sheets
 * and rigs build on: cropping, halving and painting one raster over another. Colours stay
 * premultiplied throughout, which the arithmetic of Halved and Paint relies on.
 */
#include "bake/raster.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <memory>
#include <stdexcept>

#include "engine/graphics/sprite_format.h"

namespace pallidora::bake {
namespace {

template <typename T, auto release>
using Owned = std::unique_ptr<T, decltype([](T* object) { release(object); })>;

// Takes ownership of the error; its message is copied into the exception before the error is
// freed.
[[noreturn]] void Throw(GError* error) {
  const Owned<GError, g_error_free> owned(error);
  throw std::runtime_error(error->message);
}

// Rounds up, but not for the last bits of a floating-point product.
int WholeTexels(double length) {
  // A length of 64.0000001 gives 64 texels and 64.2 gives 65; a length of 0 still gives 1.
  constexpr double kTolerance = 1e-6;
  return std::max(1, static_cast<int>(std::ceil(length - kTolerance)));
}

Texel FromCairo(Texel word) {
  // Cairo keeps a pixel as one native-endian word with alpha in the top byte, so shifting works in
  // either byte order: 0x80402010 becomes red 0x40, green 0x20, blue 0x10, alpha 0x80.
  const auto argb = std::bit_cast<std::uint32_t>(word);
  return {std::uint8_t(argb >> 16), std::uint8_t(argb >> 8), std::uint8_t(argb), std::uint8_t(argb >> 24)};
}

}  // namespace

Raster Raster::FromSvg(const std::string& markup, double width, double height) {
  GError* error = nullptr;
  const Owned<RsvgHandle, g_object_unref> svg(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(markup.data()), markup.size(), &error));
  if (!svg) Throw(error);

  Raster raster(WholeTexels(width), WholeTexels(height));
  {
    // Cairo paints straight into the raster's own texels, which start transparent. The block ends
    // the painter and then the surface before the texels are converted in place.
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(raster.texels.data()), CAIRO_FORMAT_ARGB32,
                                            raster.columns, raster.rows, raster.columns * sizeof(Texel)));
    const Owned<cairo_t, cairo_destroy> painter(cairo_create(surface.get()));
    // Keeps the unrounded size, so the drawing's scale is exact even if the last column or row is
    // only partly covered.
    const RsvgRectangle viewport{0, 0, width, height};
    if (!rsvg_handle_render_document(svg.get(), painter.get(), &viewport, &error)) Throw(error);
  }
  std::ranges::transform(raster.texels, raster.texels.begin(), FromCairo);
  return raster;
}

bool Raster::IsBlank() const {
  return std::ranges::all_of(texels, [](const Texel& texel) { return texel[kAlpha] == 0; });
}

TexelBox Raster::VisibleBox() const {
  // `right` and `bottom` are exclusive: visible texels at (2, 1) and (4, 3) give left 2, top 1, 3
  // columns and 3 rows. `right` stays 0 only when nothing is visible.
  int left = columns, top = rows, right = 0, bottom = 0;
  for (int y = 0; y < rows; ++y) {
    for (int x = 0; x < columns; ++x) {
      if (Get(x, y)[kAlpha] == 0) continue;
      left = std::min(left, x);
      top = std::min(top, y);
      right = std::max(right, x + 1);
      bottom = y + 1;
    }
  }
  return right == 0 ? TexelBox{0, 0, 1, 1} : TexelBox{left, top, right - left, bottom - top};
}

Raster Raster::Cropped(const TexelBox& box) const {
  Raster cropped(box.columns, box.rows);
  for (int y = 0; y < box.rows; ++y) {
    for (int x = 0; x < box.columns; ++x) cropped.At(x, y) = Get(box.left + x, box.top + y);
  }
  return cropped;
}

Raster Raster::Halved() const {
  Raster half(sprite_format::SideAtLevel(columns, 1), sprite_format::SideAtLevel(rows, 1));
  for (int y = 0; y < half.rows; ++y) {
    for (int x = 0; x < half.columns; ++x) {
      const Texel a = Get(2 * x, 2 * y), b = Get(2 * x + 1, 2 * y);
      const Texel c = Get(2 * x, 2 * y + 1), d = Get(2 * x + 1, 2 * y + 1);
      // Adding 2 rounds to the nearest value: 10, 11, 11 and 11 give 45 / 4 = 11.
      for (int i = 0; i <= kAlpha; ++i) half.At(x, y)[i] = (a[i] + b[i] + c[i] + d[i] + 2) / 4;
    }
  }
  return half;
}

void Raster::Paint(const Raster& top) {
  for (std::size_t i = 0; i < texels.size(); ++i) {
    const Texel& over = top.texels[i];
    for (int channel = 0; channel <= kAlpha; ++channel) {
      // What lies below shows through by the share that `over` leaves open: 200 under a channel of
      // 100 with alpha 128 gives 100 + (200 * 127 + 127) / 255 = 200. Premultiplied channels never
      // exceed their alpha, so the sum stays within 255.
      texels[i][channel] = over[channel] + (texels[i][channel] * (kOpaque - over[kAlpha]) + kOpaque / 2) / kOpaque;
    }
  }
}

}  // namespace pallidora::bake
