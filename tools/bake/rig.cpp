/*
 * Rasterises each part of a rig once, then composes the whole picture from those rasters and
 * writes both to a sheet. It keeps a reference to the drawing, which must outlive it.
 */
#include "bake/rig.h"

namespace pallidora::bake {

RasterisedRig::RasterisedRig(const Drawing& drawing) : drawing(drawing) {
  for (int i = 0; i < std::ssize(drawing.Parts()); ++i) rasters.push_back(drawing.RasterisePart(i));
}

// Needs at least one part, since the first raster sets the size. Parts are painted in index order,
// which is the paint order.
Raster RasterisedRig::Whole(std::string_view leftOut) const {
  Raster whole(rasters.front().columns, rasters.front().rows);
  for (int i = 0; i < std::ssize(rasters); ++i) {
    if (IsShown(i, leftOut)) whole.Paint(rasters[i]);
  }
  return whole;
}

void RasterisedRig::AddTo(Sheet& sheet, const std::string& path) const {
  const Frame& whole = drawing.GetFrame();
  sheet.AddSprite(path, Whole(), whole);
  for (int i = 0; i < std::ssize(rasters); ++i) {
    const Drawing::Part& part = drawing.Parts()[i];
    Frame frame = whole;
    frame.pivot = JointOf(i);
    // The joint is stored relative to the sprite's pivot with y pointing up: pivot (50, 80) and
    // joint (60, 30) give (10, 50).
    const Point joint{frame.pivot.x - whole.pivot.x, whole.pivot.y - frame.pivot.y};
    sheet.AddPart({part.name, part.parent, part.startsHidden, joint}, rasters[i], frame);
  }
}

bool RasterisedRig::IsShown(int index, std::string_view leftOut) const {
  if (index == Drawing::Part::kNoParent) return true;
  const Drawing::Part& part = drawing.Parts()[index];
  // Walks up the parents, so a part that is hidden or left out takes along all that it carries.
  return !part.startsHidden && part.name != leftOut && IsShown(part.parent, leftOut);
}

// A joint named in the drawing comes first. Without one, a part not called "eye" takes the
// sprite's pivot, so its recorded offset is 0, 0.
Point RasterisedRig::JointOf(int index) const {
  const Drawing::Part& part = drawing.Parts()[index];
  if (part.joint) return *part.joint;
  if (part.name != "eye") return drawing.GetFrame().pivot;

  // An eye blinks by being squashed about its middle.
  const TexelBox box = rasters[index].VisibleBox();
  const double texelSize = drawing.GetFrame().texelSize;
  return {(box.left + box.columns / 2.0) * texelSize, (box.top + box.rows / 2.0) * texelSize};
}

}  // namespace pallidora::bake
