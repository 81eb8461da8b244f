/*
 * Keeps one text layout and rebuilds it while measuring, only if the text, the style or the room
 * has changed. A new text therefore shows after the next layout, not at once.
 */
#include "engine/widgets/label.h"

#include "engine/graphics/draw_list.h"
#include "engine/templates/template_binder.h"
#include "engine/text/fonts.h"

namespace pallidora {
namespace {

// Start, Center and End become 0, 0.5 and 1, which relies on their order in the enum.
float ShareOf(TextAlign align) { return static_cast<float>(align) / 2; }

}  // namespace

PALLIDORA_MARKUP(Element, "text", Label);

void Label::Bind(TemplateBinder& bind) {
  Widget::Bind(bind);
  bind.Value("text", text);
  bind.Value("color", color);
  bind.Value("font-size", style.size);
  // Read after font-size, so that `fit` wins where both are given.
  if (Vec2 sizes; bind.Value("fit", sizes)) {
    style.minSize = sizes.x;
    style.size = sizes.y;
  }
  bind.Value("wrap", style.wrap);
  bind.Value("line-height", style.lineHeight);
  using enum TextAlign;
  bind.Choice("align", style.horizontal, {{"left", Start}, {"center", Center}, {"right", End}});
  bind.Choice("valign", style.vertical, {{"top", Start}, {"center", Center}, {"bottom", End}});
}

void Label::SetText(std::string_view value) {
  if (value == text) return;
  text = value;
  layoutIsStale = true;
}

void Label::SetStyle(const TextStyle& value) {
  style = value;
  layoutIsStale = true;
}

Vec2 Label::MeasureContent(Vec2 room) {
  if (layoutIsStale || room != layoutBox) {
    layout = TextLayout(Fonts::Current(), text, style, room);
    layoutBox = room;
    layoutIsStale = false;
  }
  return layout.Size();
}

void Label::Draw(DrawList& list) const {
  Widget::Draw(list);
  // An "auto" side has shrunk around the text since it was laid out.
  const Rect area = ContentArea();
  // A centred text laid out 300 wide in an area that shrank to 100 moves by (100 - 300) / 2 =
  // -100, back to the middle.
  const Vec2 origin = area.Min() + (area.Size() - layoutBox) * Vec2{ShareOf(style.horizontal), ShareOf(style.vertical)};
  list.AddText(layout, origin, Object().WorldTransform(), color * Paint());
}

}  // namespace pallidora
