#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "bake/drawing.h"

namespace pallidora::bake {

// A rig's parts, each rasterised once; pictures of the whole are put together from them.
class RasterisedRig {
 public:
  explicit RasterisedRig(const Drawing& drawing);

  // The parts that start shown, except one named `leftOut`.
  Raster Whole(std::string_view leftOut = {}) const;
  // Adds the whole drawing as the sprite `path`, and its parts.
  void AddTo(Sheet& sheet, const std::string& path) const;

 private:
  bool IsShown(int index, std::string_view leftOut) const;
  Point JointOf(int index) const;

  const Drawing& drawing;
  std::vector<Raster> rasters;
};

}  // namespace pallidora::bake
