#pragma once

#include "engine/graphics/draw_list.h"
#include "engine/graphics/quad_batch.h"

// Each turns one command into quads. `toPixels` leads from the command's own space to the target's pixels.
namespace pallidora {

void Paint(QuadBatch& batch, const DrawList::Image& image, const Affine& toPixels);
void Paint(QuadBatch& batch, const DrawList::Shape& shape, const Affine& toPixels);
void Paint(QuadBatch& batch, const DrawList::Letter& letter, const Affine& toPixels);

// How many pixels a unit covers along each axis.
inline Vec2 PixelScale(const Affine& toPixels) {
  return {std::hypot(toPixels.xAxis.x, toPixels.xAxis.y), std::hypot(toPixels.yAxis.x, toPixels.yAxis.y)};
}

}  // namespace pallidora
