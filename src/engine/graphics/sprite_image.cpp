/*
 * Supplies a sprite's pixels one level at a time, premultiplied, either from a compressed frame in
 * a file or by halving a bitmap in memory. Each call does the work anew, and both sources take the
 * level's dimensions from SizeAt.
 */
#include "engine/graphics/sprite_image.h"

#include <zstd.h>

#include <algorithm>
#include <bit>
#include <fstream>

#include "engine/base/log.h"
#include "engine/graphics/sprite_format.h"

namespace pallidora {

PixelSize SpriteImage::SizeAt(int level) const {
  return {sprite_format::SideAtLevel(size.width, level), sprite_format::SideAtLevel(size.height, level)};
}

BakedImage::BakedImage(PixelSize size, float texelSize, std::string file, std::vector<int> offsets)
    : SpriteImage(size, texelSize, std::ssize(offsets) - 1), file(std::move(file)), offsets(std::move(offsets)) {}

Bitmap BakedImage::ReadLevel(int level) const {
  std::vector<char> packed(offsets[level + 1] - offsets[level]);
  std::ifstream(file, std::ios::binary).seekg(offsets[level]).read(packed.data(), std::ssize(packed));

  const auto [width, height] = SizeAt(level);
  Bitmap texels(width, height);
  const std::size_t bytes = texels.Pixels().size_bytes();
  // An unreadable file leaves `packed` all zero, which is no valid frame, so it fails here too.
  if (ZSTD_decompress(texels.Pixels().data(), bytes, packed.data(), packed.size()) == bytes) return texels;
  LogError("{}: the sprite at byte {} is missing or damaged", file, offsets[level]);
  return Bitmap(width, height);
}

MemoryImage::MemoryImage(const Bitmap& bitmap)
    : SpriteImage(bitmap.Size(), 1, std::bit_width<unsigned>(std::max({bitmap.Width(), bitmap.Height(), 1}))),
      bitmap(bitmap) {}

Bitmap MemoryImage::ReadLevel(int level) const {
  Bitmap texels = bitmap;
  for (int coarser = 1; coarser <= level; ++coarser) {
    // From an even size, a bilinear halving is exactly the mean of each two by two pixels.
    const auto [width, height] = SizeAt(coarser);
    // An odd side is first widened by one: 5 becomes 6, then 3.
    texels = texels.Cropped(0, 0, 2 * width, 2 * height).Rescaled(width, height);
  }
  for (Pixel& texel : texels.Pixels()) texel = texel.Premultiplied();
  return texels;
}

}  // namespace pallidora
