#pragma once

#include "map/terrain/chunk_sheet.h"

namespace pallidora {

// Keeps what a costly shader has painted of the map, pixel for pixel. A still view paints nothing and a moving one
// only the chunks that come in sight. A zooming one is shown stretched, while a draft at the new scale is painted
// behind it, a little in each frame.
class ScrollingCache {
 public:
  // Has an area of the map painted again when it is next in view.
  void Invalidate(const Rect& area);
  // A frame takes the next three steps. This one follows the view's size and zoom.
  void FitTo(const DrawContext& context);
  // Paints what is missing of the context's view.
  void Refresh(DrawContext& context, const Shader& painter);
  // Covers the view, with the cache on texture unit 0.
  void Show(DrawContext& context, const Shader& shader) { shown.Show(context, shader); }

 private:
  void FinishDraft();

  ChunkSheet shown, draft;
  bool isDrafting = false;
  float lastViewPixelsPerUnit = 1;
};

}  // namespace pallidora
