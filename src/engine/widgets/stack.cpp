/*
 * Measures in two passes: first the children that do not fill the axis, then the fillers, which
 * split the rest equally. The total stays in `needed`, gaps included, and both placing and the
 * overflow test depend on it.
 */
#include "engine/widgets/stack.h"

#include "engine/templates/template_binder.h"

namespace pallidora {

PALLIDORA_MARKUP(Element, "row", Row);
PALLIDORA_MARKUP(Element, "column", Column);

void Stack::Bind(TemplateBinder& bind) {
  Widget::Bind(bind);
  bind.Value("gap", gap);
  const std::initializer_list<std::pair<std::string_view, float>> places{{"start", 0}, {"center", 0.5f}, {"end", 1}};
  bind.Choice("align", align, places);
  bind.Choice("justify", justify, places);
}

Vec2 Stack::MeasureContent(Vec2 room) {
  const int across = 1 - axis;
  needed = {0, 0};
  const auto add = [&](Widget& child, Vec2 childRoom) {
    child.Layout(childRoom);
    needed[axis] += child.Footprint()[axis];
    // A child that fills the cross side takes its size from the stack, so it must not help to
    // decide it.
    if (!child.Fills(across)) needed[across] = std::max(needed[across], child.Footprint()[across]);
  };

  int count = 0, fillerCount = 0;
  ForEachChild([&](Widget& child) {
    if (count++ > 0) needed[axis] += gap;
    if (child.Fills(axis)) {
      ++fillerCount;
    } else {
      add(child, room);
    }
  });
  if (fillerCount == 0) return needed;

  Vec2 share = room;
  // In a room of 500 with 200 taken, two fillers get 150 each; with nothing left they get 0.
  share[axis] = std::max(room[axis] - needed[axis], 0.f) / static_cast<float>(fillerCount);
  ForEachChild([&](Widget& child) {
    if (child.Fills(axis)) add(child, share);
  });
  return needed;
}

void Stack::PlaceContent(const Rect& area) {
  const int across = 1 - axis;
  Vec2 corner = area.Min();
  corner[axis] += (area.Size()[axis] - needed[axis]) * justify;
  ForEachChild([&](Widget& child) {
    Vec2 slotSize = area.Size();
    slotSize[axis] = child.Footprint()[axis];
    // An automatic cross side was not settled during measuring, so its fillers are laid out again.
    if (child.Fills(across) && IsAuto(across)) child.Layout(slotSize);
    child.PlaceIn(Rect::FromCorners(corner, corner + slotSize), {align, align});
    corner[axis] += slotSize[axis] + gap;
  });
}

bool Stack::Overflows() const {
  constexpr float kSlack = 1;
  return needed[axis] > ContentArea().Size()[axis] + kSlack;
}

}  // namespace pallidora
