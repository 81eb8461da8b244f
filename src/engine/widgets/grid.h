#pragma once

#include "engine/widgets/widget.h"

namespace pallidora {

// Puts its active children into equal cells, row by row from the top left.
class Grid final : public Widget {
 public:
  bool Overflows() const override;
  void Bind(TemplateBinder& bind) override;

 private:
  Vec2 MeasureContent(Vec2 room) override;
  void PlaceContent(const Rect& area) override;

  int columns = 1;
  // The grid keeps room for this many, so that a page which is not full starts where the others do.
  int rows = 0;
  // With fewer children than columns it is only as wide as they are, so that they stand in the middle.
  bool compact = false;
  Vec2 cell{100, 100};
  Vec2 gap{0, 0};
  Vec2 needed{0, 0};
};

}  // namespace pallidora
