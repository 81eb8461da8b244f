#pragma once

#include <functional>
#include <variant>
#include <vector>

#include "engine/base/math.h"
#include "engine/graphics/sprite.h"
#include "engine/text/glyph.h"

namespace pallidora {

class DrawContext;
class TextLayout;

// What to draw, back to front; the caller sorts and culls. A list is built and drawn within one frame and only
// borrows the sprites and fonts given to it. Every `transform` leads from the caller's own space to the list's.
class DrawList {
 public:
  static constexpr Color kNoTint{1, 1, 1, 1};

  // The part `source` of a sprite; `transform` starts from the sprite's own coordinates.
  struct Image {
    const Sprite* sprite;
    Rect source;
    Affine transform;
    Color tint;
  };
  // A rounded rectangle, filled when `thickness` is 0.
  struct Shape {
    Rect rect;
    float radius;
    float thickness;
    Affine transform;
    Color color;
  };
  struct Letter {
    Glyph glyph;
    Affine transform;
    Color color;
  };
  struct ClipBegin {
    Rect rect;
    Affine transform;
  };
  struct ClipEnd {};
  struct Blur {
    float radius;
  };
  using Custom = std::function<void(DrawContext&)>;
  using Command = std::variant<Image, Shape, Letter, ClipBegin, ClipEnd, Blur, Custom>;

  // For the world (y up): the sprite at its own size, with its pivot at the origin.
  void AddSprite(const Sprite& sprite, const Affine& transform, Color tint = kNoTint);
  // What AddSprite puts after `transform`, for a caller that keeps a sprite's image from one list to the next.
  static Affine AboutPivot(Vec2 pivot) { return {{1, 0}, {0, -1}, {-pivot.x, pivot.y}}; }
  static Rect WholeOf(const Sprite& sprite) { return {0, 0, sprite.size.x, sprite.size.y}; }
  void Add(const Image& image) {
    if (image.tint.a > 0) commands.emplace_back(image);
  }

  // For the canvas (y down): the untrimmed sprite stretched over `rect`.
  void AddImage(const Sprite& sprite, const Rect& rect, const Affine& transform, Color tint = kNoTint);
  // As AddImage, but in its own proportions: as large as fits, and centred.
  void AddFittedImage(const Sprite& sprite, const Rect& rect, const Affine& transform, Color tint = kNoTint);
  // As AddImage, but a margin `spriteBorder` wide (in the sprite's units) is drawn `border` wide however large `rect`.
  void AddNineSlice(const Sprite& sprite, const Rect& rect, float spriteBorder, float border, const Affine& transform,
                    Color tint = kNoTint);

  // A radius of half the shorter side, or more, makes a pill or a circle.
  void AddRoundedRect(const Rect& rect, float radius, const Affine& transform, Color color);
  // A line `thickness` wide along the inside of the rounded rectangle's edge.
  void AddRoundedOutline(const Rect& rect, float radius, float thickness, const Affine& transform, Color color);

  // Text (y down) with the top left corner of its box at `origin`. Runs with a colour of their own take only the
  // alpha of `color`.
  void AddText(const TextLayout& text, Vec2 origin, const Affine& transform, Color color);

  // Until the matching PopClip, nothing shows outside the upright rectangle around `rect`. Clips nest.
  void PushClip(const Rect& rect, const Affine& transform);
  void PopClip();
  // Blurs all that has been drawn so far, within the current clip. `radius` is in the list's units.
  void AddBlur(float radius);
  // Runs `draw` at this point of the order, for meshes with shaders of their own (see gpu.h).
  void AddCustom(Custom draw);

  // Empties the list and keeps its memory for the next frame.
  void Clear() { commands.clear(); }
  const std::vector<Command>& Commands() const { return commands; }

 private:
  void AddRegion(const Sprite& sprite, const Rect& source, const Rect& target, const Affine& transform, Color tint);

  std::vector<Command> commands;
};

}  // namespace pallidora
