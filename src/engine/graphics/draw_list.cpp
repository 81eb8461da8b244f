/*
 * Records drawing commands in call order and draws nothing itself. Images given a target
 * rectangle, whether stretched, fitted or sliced, all end in AddRegion, which turns a pair of
 * rectangles into one transform; AddSprite places the sprite about its pivot instead. Commands
 * that could not show, such as those with zero alpha, are dropped early, but clips are recorded
 * unconditionally so that each PopClip still meets its PushClip.
 */
#include "engine/graphics/draw_list.h"

#include "engine/graphics/nine_slices.h"
#include "engine/text/text_layout.h"

namespace pallidora {

void DrawList::AddSprite(const Sprite& sprite, const Affine& transform, Color tint) {
  if (tint.a > 0) commands.emplace_back(Image{&sprite, WholeOf(sprite), transform * AboutPivot(sprite.pivot), tint});
}

void DrawList::AddImage(const Sprite& sprite, const Rect& rect, const Affine& transform, Color tint) {
  AddRegion(sprite, WholeOf(sprite), rect, transform, tint);
}

void DrawList::AddFittedImage(const Sprite& sprite, const Rect& rect, const Affine& transform, Color tint) {
  // The tighter axis decides: a 200 by 100 sprite in a 100 by 100 rectangle gets min(0.5, 1) = 0.5
  // and is drawn 100 by 50.
  const float scale = std::min(rect.width / sprite.size.x, rect.height / sprite.size.y);
  AddImage(sprite, Rect::Around(rect.Center(), sprite.size * scale), transform, tint);
}

void DrawList::AddNineSlice(const Sprite& sprite, const Rect& rect, float spriteBorder, float border,
                            const Affine& transform, Color tint) {
  const auto sources = NineSlices(WholeOf(sprite), spriteBorder);
  const auto targets = NineSlices(rect, border);
  for (int i = 0; i < kSliceCount; ++i) AddRegion(sprite, sources[i], targets[i], transform, tint);
}

void DrawList::AddRegion(const Sprite& sprite, const Rect& source, const Rect& target, const Affine& transform,
                         Color tint) {
  // Slices emptied by a zero or shrunken border end here, which also keeps the division below from
  // meeting a zero size.
  if (tint.a <= 0 || !HasArea(source) || !HasArea(target)) return;
  const Vec2 scale = target.Size() / source.Size();
  // The offset makes the source's corner land on the target's: for x from 10 to 20 onto 100 to 140
  // the scale is 4 and the offset 60.
  commands.emplace_back(
      Image{&sprite, source, transform * Affine::From(target.Min() - source.Min() * scale, scale), tint});
}

void DrawList::AddRoundedRect(const Rect& rect, float radius, const Affine& transform, Color color) {
  if (color.a > 0 && HasArea(rect)) commands.emplace_back(Shape{rect, radius, 0, transform, color});
}

void DrawList::AddRoundedOutline(const Rect& rect, float radius, float thickness, const Affine& transform,
                                 Color color) {
  // A thickness of 0 must not get through, since Shape takes it to mean filled.
  if (color.a > 0 && HasArea(rect) && thickness > 0) {
    commands.emplace_back(Shape{rect, radius, thickness, transform, color});
  }
}

void DrawList::AddText(const TextLayout& text, Vec2 origin, const Affine& transform, Color color) {
  if (color.a <= 0) return;
  const Affine placed = transform * Affine::From(origin);
  for (const auto& [glyph, ownColor] : text.Glyphs()) {
    commands.emplace_back(Letter{glyph, placed, ownColor ? ownColor->Faded(color.a) : color});
  }
}

void DrawList::PushClip(const Rect& rect, const Affine& transform) {
  commands.emplace_back(ClipBegin{rect, transform});
}

void DrawList::PopClip() { commands.emplace_back(ClipEnd{}); }

void DrawList::AddBlur(float radius) {
  if (radius > 0) commands.emplace_back(Blur{radius});
}

void DrawList::AddCustom(Custom draw) { commands.emplace_back(std::move(draw)); }

}  // namespace pallidora
