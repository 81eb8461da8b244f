#pragma once

#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/text/glyph.h"

namespace pallidora {

class Fonts;

// Start is left or top, End is right or bottom.
enum class TextAlign { Start, Center, End };

struct TextStyle {
  // The font size, and the largest that best fit may take.
  float size = 20;
  // The smallest size that best fit may take; 0 switches best fit off.
  float minSize = 0;
  TextAlign horizontal = TextAlign::Start;
  TextAlign vertical = TextAlign::Start;
  bool wrap = true;
  // From one baseline to the next, in font sizes.
  float lineHeight = 1.25f;

  bool operator==(const TextStyle&) const = default;
};

// A UTF-8 text broken into lines and placed in a box, in units that do not depend on the window's size. Runs of
// <color=#rrggbb>, <color=#rrggbbaa> or <color=red> end at </color>; any other tag is plain text.
class TextLayout {
 public:
  // As a side of the box: as long as the text needs.
  static constexpr float kUnbounded = std::numeric_limits<float>::infinity();

  struct PlacedGlyph {
    Glyph glyph;
    std::optional<Color> color;
  };

  TextLayout() = default;
  // The layout borrows the faces of `fonts`.
  TextLayout(const Fonts& fonts, std::string_view text, const TextStyle& style,
             Vec2 box = Vec2(kUnbounded, kUnbounded));

  // The width of the longest line and the height of all lines. A box of this size gives the same lines.
  Vec2 Size() const { return size; }
  // The font size that best fit chose.
  float FontSize() const { return fontSize; }
  int LineCount() const { return lineCount; }
  // The text leaves its box even at the smallest size, or a word had to be cut in two to stay inside.
  bool Overflows() const { return overflows; }
  const std::vector<PlacedGlyph>& Glyphs() const { return glyphs; }

 private:
  std::vector<PlacedGlyph> glyphs;
  Vec2 size{};
  float fontSize = 0;
  int lineCount = 0;
  bool overflows = false;
};

}  // namespace pallidora
