/*
 * Builds a sheet as two growing strings: one tab-separated record line per sprite or part, and the
 * compressed pixels that the lines point into. A picture is cropped to what is visible and stored
 * with ever coarser levels, whose byte counts end its record.
 */
#include "bake/sheet.h"

#include <fmt/format.h>
#include <zstd.h>

#include <algorithm>

#include "engine/graphics/sprite_format.h"

namespace pallidora::bake {
namespace {

constexpr int kCoarsestSide = 4;

}  // namespace

void Sheet::AddSprite(const std::string& path, const Raster& raster, const Frame& frame) {
  records += fmt::format("{}\t{}", sprite_format::kSpriteRecord, path);
  AddPicture(raster, frame);
  records += '\n';
}

void Sheet::AddPart(const Part& part, const Raster& raster, const Frame& frame) {
  records += fmt::format("{}\t{}\t{}\t{:d}\t{:g}\t{:g}", sprite_format::kPartRecord, part.name, part.parent,
                         part.startsHidden, part.joint.x, part.joint.y);
  // A blank part gets a record without picture fields. It cannot be dropped, because parents are
  // given as part indices.
  if (!raster.IsBlank()) AddPicture(raster, frame);
  records += '\n';
}

void Sheet::AddPicture(const Raster& raster, const Frame& frame) {
  const TexelBox box = raster.VisibleBox();
  // The box is placed relative to the sprite's corner and can be negative: left 3 with origin
  // column 5 gives -2. The pixel offset must be taken before the first level is added.
  records += fmt::format("\t{:g}\t{:g}\t{:g}\t{:g}\t{:g}\t{}\t{}\t{}\t{}\t{}\t{}", frame.size.x, frame.size.y,
                         frame.pivot.x, frame.pivot.y, frame.texelSize, box.left - frame.originColumn,
                         box.top - frame.originRow, box.columns, box.rows, pixelFileName, pixels.size());
  Raster level = raster.Cropped(box);
  AddLevel(level);
  // A box of 4 x 3 texels has just one level, while one of 5 x 1 gets a coarser one too.
  while (std::max(level.columns, level.rows) > kCoarsestSide) {
    level = level.Halved();
    AddLevel(level);
  }
}

void Sheet::AddLevel(const Raster& level) {
  const std::size_t start = pixels.size();
  const std::size_t rawBytes = level.texels.size() * sizeof(Texel);
  // Makes room for the worst case, then trims to the bytes used. Levels lie back to back, so each
  // one starts where the byte counts before it add up to.
  pixels.resize(start + ZSTD_compressBound(rawBytes));
  const std::size_t bytes =
      ZSTD_compress(&pixels[start], pixels.size() - start, level.texels.data(), rawBytes, ZSTD_CLEVEL_DEFAULT);
  pixels.resize(start + bytes);
  records += fmt::format("\t{}", bytes);
}

}  // namespace pallidora::bake
