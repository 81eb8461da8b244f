#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/base/handle.h"
#include "engine/graphics/bitmap.h"

namespace pallidora {

// The trimmed pixels of a sprite at several levels, each half as fine as the one before.
class SpriteImage : public Tracked {
 public:
  int LevelCount() const { return levelCount; }
  PixelSize SizeAt(int level) const;
  // The side of a texel of level 0, in the sprite's units.
  float TexelSize() const { return texelSize; }
  // Premultiplied.
  virtual Bitmap ReadLevel(int level) const = 0;

 protected:
  SpriteImage(PixelSize size, float texelSize, int levelCount)
      : size(size), texelSize(texelSize), levelCount(levelCount) {}

 private:
  PixelSize size;
  float texelSize;
  int levelCount;
};

// Pixels that stay in the bake's output until they are asked for.
class BakedImage final : public SpriteImage {
 public:
  // Level n lies in `file` from `offsets[n]` to `offsets[n + 1]`.
  BakedImage(PixelSize size, float texelSize, std::string file, std::vector<int> offsets);

  // A damaged file is logged and reads as transparent: a missing picture is no reason to stop the game.
  Bitmap ReadLevel(int level) const override;

 private:
  std::string file;
  std::vector<int> offsets;
};

// Pixels made at run time.
class MemoryImage final : public SpriteImage {
 public:
  explicit MemoryImage(const Bitmap& bitmap);

  Bitmap ReadLevel(int level) const override;

 private:
  Bitmap bitmap;
};

}  // namespace pallidora
