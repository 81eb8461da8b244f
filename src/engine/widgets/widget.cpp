/*
 * Reads a box from markup, then sizes, places and draws it. Layout turns the offered room into a
 * limit, asks MeasureContent what the content needs, settles `size` and has PlaceContent arrange
 * the children. PlaceIn then positions the widget in its parent's slot and needs that size, so
 * Layout comes first. Subclasses replace the measuring and placing inside this frame.
 */
#include "engine/widgets/widget.h"

#include "engine/graphics/draw_list.h"
#include "engine/templates/template_binder.h"

namespace pallidora {

PALLIDORA_MARKUP(Element, "box", Widget);

bool ParseValue(std::string_view text, Length& length) {
  length.kind = text == "auto" ? Length::Kind::Auto : text == "*" ? Length::Kind::Fill : Length::Kind::Fixed;
  // Only a fixed length has a number to read; the other kinds leave `units` as it was.
  return length.kind != Length::Kind::Fixed || ParseValue(text, length.units);
}

bool ParseValue(std::string_view text, Insets& insets) {
  std::vector<float> sides;
  if (!ParseValue(text, sides) || sides.empty() || 4 % sides.size() != 0) return false;
  // The sides run top, right, bottom, left and repeat: 10 and 20 mean 10 above and below, 20 left
  // and right. Three values are refused, as 4 is not a multiple of 3.
  const auto side = [&](size_t index) { return sides[index % sides.size()]; };
  insets = {.before = {side(3), side(0)}, .after = {side(1), side(2)}};
  return true;
}

void Widget::Bind(TemplateBinder& bind) {
  Graphic::Bind(bind);
  if (std::vector<Length> sides; bind.Value("size", sides)) {
    if (sides.empty() || sides.size() > 2) bind.Node().Fail("\"size\" takes one or two lengths");
    lengths[0] = sides.front();
    lengths[1] = sides.back();
  }
  // Read after `size`, so that either one can override its side.
  bind.Value("width", lengths[0]);
  bind.Value("height", lengths[1]);
  bind.Value("min-size", minSize);
  bind.Value("max-width", maxWidth);
  bind.Value("margin", margin);
  bind.Value("padding", padding);
  bind.Value("clip", clips);
  if (bool value; bind.Value("blocks", value)) blocks = value;
  if (Vec2 value; bind.Choice("anchor", value,
                              {{"top-left", {0, 0}},
                               {"top", {0.5f, 0}},
                               {"top-right", {1, 0}},
                               {"left", {0, 0.5f}},
                               {"center", kCenter},
                               {"right", {1, 0.5f}},
                               {"bottom-left", {0, 1}},
                               {"bottom", {0.5f, 1}},
                               {"bottom-right", {1, 1}}})) {
    // Without the attribute the anchor stays empty, and the parent's default applies in PlaceIn.
    anchor = value;
  }
  bind.Value("fill", surface.fill);
  bind.Value("radius", surface.radius);
  bind.Value("lip", surface.lip);
  bind.Value("lip-color", surface.lipColor);
  bind.Value("shadow", surface.shadow);
  bind.Value("outline", surface.outline);
  bind.Value("outline-color", surface.outlineColor);
  size = {lengths[0].units, lengths[1].units};
}

void Widget::SetSize(Vec2 units) {
  SetWidth(units.x);
  SetHeight(units.y);
  size = units;
}

void Widget::Layout(Vec2 room) {
  Vec2 limit = glm::max(room - margin.Total(), Vec2{0, 0});
  limit.x = std::min(limit.x, maxWidth);
  for (int axis : {0, 1}) {
    // A fixed side ignores the room, the margin and maxWidth alike.
    if (lengths[axis].kind == Length::Kind::Fixed) limit[axis] = lengths[axis].units;
  }
  const Vec2 needed = MeasureContent(glm::max(limit - padding.Total(), Vec2{0, 0})) + padding.Total();
  // In a room of 300 with margins of 10 and paddings of 20 on both sides, the limit is 280 and the
  // content is offered 240. Content 100 wide makes an automatic side 140, while a filling side
  // takes 280. The minimum wins over everything, even maxWidth.
  for (int axis : {0, 1}) size[axis] = std::max(IsAuto(axis) ? needed[axis] : limit[axis], minSize[axis]);
  PlaceContent(ContentArea());
}

void Widget::PlaceIn(const Rect& slot, Vec2 defaultAnchor) {
  // The anchor is the share of spare room left before the widget: a footprint of 80 in a slot of
  // 200 starts at 60 when centred.
  const Vec2 corner = slot.Min() + (slot.Size() - Footprint()) * anchor.value_or(defaultAnchor);
  Object().SetLayoutOrigin(corner + margin.before + size / 2.f);
}

Rect Widget::ContentArea() const {
  // Moving with `sink` keeps the content on the face when a button goes down.
  return Rect::FromCorners(-size / 2.f + padding.before, size / 2.f - padding.after).Moved({0, sink});
}

Vec2 Widget::MeasureContent(Vec2 room) {
  Vec2 needed{0, 0};
  ForEachChild([&](Widget& child) {
    // A child that fills both sides has no say in the size; PlaceContent lays it out later.
    if (child.Fills(0) && child.Fills(1)) return;
    child.Layout(room);
    for (int axis : {0, 1}) {
      if (!child.Fills(axis)) needed[axis] = std::max(needed[axis], child.Footprint()[axis]);
    }
  });
  return needed;
}

void Widget::PlaceContent(const Rect& area) {
  ForEachChild([&](Widget& child) {
    // What fills a side that was measured from the content only learns its room now.
    if ((child.Fills(0) && (IsAuto(0) || child.Fills(1))) || (child.Fills(1) && IsAuto(1))) child.Layout(area.Size());
    child.PlaceIn(area, kCenter);
  });
}

void Widget::Draw(DrawList& list) const { DrawSurface(list, Paint()); }

void Widget::DrawSurface(DrawList& list, Color paint) const {
  constexpr float kShadowDrop = 4;
  const Affine& transform = Object().WorldTransform();
  const Rect rect = LocalBounds();
  // Of what lies under the face, only the strip that shows is drawn: fill is what a frame costs.
  const float stripHeight = std::min(rect.height, 2 * surface.radius + surface.lip + kShadowDrop);
  // With a height of 100, a radius of 10 and a lip of 6 this is the lowest 20 + 6 + 4 = 30 units;
  // two radii leave room for the round corners at both ends.
  const Rect strip{rect.x, rect.y + rect.height - stripHeight, rect.width, stripHeight};
  if (surface.shadow.a > 0) {
    list.AddRoundedRect(strip.Moved({0, surface.lip + kShadowDrop}), surface.radius, transform, surface.shadow * paint);
  }
  if (surface.lip > 0) {
    list.AddRoundedRect(strip.Moved({0, surface.lip}), surface.radius, transform, surface.lipColor * paint);
  }
  // Only the face moves by `sink`. The lip and the shadow stay put, so a face that sinks by the
  // whole lip covers it.
  const Rect face = rect.Moved({0, sink});
  if (surface.fill.a > 0) list.AddRoundedRect(face, surface.radius, transform, surface.fill * paint);
  if (surface.outline > 0) {
    list.AddRoundedOutline(face, surface.radius, surface.outline, transform, surface.outlineColor * paint);
  }
}

}  // namespace pallidora
