#pragma once

#include <string>

#include "bake/raster.h"

namespace pallidora::bake {

struct Point {
  double x = 0;
  double y = 0;
};

// How a raster lies on a sprite. Lengths are in the sprite's units, from its top left corner.
struct Frame {
  Point size;
  Point pivot;
  double texelSize = 1;
  // The texel of the raster at the sprite's top left corner.
  int originColumn = 0;
  int originRow = 0;
};

// The sprites baked from one source: their records for the index, and the pixel file that those point into.
class Sheet {
 public:
  struct Part {
    std::string name;
    int parent;
    bool startsHidden;
    Point joint;
  };

  explicit Sheet(std::string pixelFileName) : pixelFileName(std::move(pixelFileName)) {}

  void AddSprite(const std::string& path, const Raster& raster, const Frame& frame);
  // Adds a part to the sprite added last.
  void AddPart(const Part& part, const Raster& raster, const Frame& frame);

  const std::string& Records() const { return records; }
  const std::string& Pixels() const { return pixels; }

 private:
  void AddPicture(const Raster& raster, const Frame& frame);
  void AddLevel(const Raster& level);

  std::string pixelFileName;
  std::string records;
  std::string pixels;
};

}  // namespace pallidora::bake
