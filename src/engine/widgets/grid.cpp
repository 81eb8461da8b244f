/*
 * Gives each child the same fixed cell, so its own size follows from counts alone. Measuring
 * leaves the block's size in `needed`, which placing and the overflow test read afterwards.
 */
#include "engine/widgets/grid.h"

#include "engine/templates/template_binder.h"

namespace pallidora {

PALLIDORA_MARKUP(Element, "grid", Grid);

void Grid::Bind(TemplateBinder& bind) {
  Widget::Bind(bind);
  bind.Required("columns", columns);
  bind.Required("cell", cell);
  bind.Value("rows", rows);
  bind.Value("compact", compact);
  bind.Value("gap", gap);
  if (columns < 1) bind.Node().Fail("a grid needs a column");
}

Vec2 Grid::MeasureContent(Vec2) {
  int count = 0;
  ForEachChild([&](Widget& child) {
    child.Layout(cell);
    ++count;
  });
  // Seven children in 3 columns need (7 + 3 - 1) / 3 = 3 rows; `rows` can only raise that.
  const Vec2 cells(compact ? std::min(columns, count) : columns, std::max(rows, (count + columns - 1) / columns));
  // No gap follows the last cell, and an empty side would come out as -gap without the max.
  needed = glm::max(cells * (cell + gap) - gap, Vec2{0, 0});
  return needed;
}

void Grid::PlaceContent(const Rect& area) {
  const Vec2 first = area.Center() - needed / 2.f;
  int index = 0;
  ForEachChild([&](Widget& child) {
    const Vec2 corner = first + Vec2(index % columns, index / columns) * (cell + gap);
    child.PlaceIn(Rect::FromCorners(corner, corner + cell), kCenter);
    ++index;
  });
}

bool Grid::Overflows() const { return glm::any(glm::greaterThan(needed, ContentArea().Size() + 1.f)); }

}  // namespace pallidora
