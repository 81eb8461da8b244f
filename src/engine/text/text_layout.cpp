#include "engine/text/text_layout.h"

#include "engine/text/font_face.h"
#include "engine/text/fonts.h"
#include "engine/text/line_breaker.h"
#include "engine/text/rich_text.h"

namespace pallidora {
namespace {

// From the middle of a line to its baseline, in font sizes; it centres capitals, digits and CJK characters alike.
constexpr float kBaselineDrop = 0.37f;
constexpr float kBestFitStep = 1;
// Keeps rounding from breaking a text whose box is exactly as large as it measured.
constexpr float kSlack = 0.01f;

struct FaceGlyph {
  const FontFace* face;
  ShapedGlyph shape;
};

// Shapes each run of characters that share a face.
std::vector<FaceGlyph> Shape(const Fonts& fonts, std::u32string_view text) {
  std::vector<FaceGlyph> glyphs;
  for (std::size_t begin = 0, end = 0; begin < text.size(); begin = end) {
    const FontFace& face = fonts.FaceFor(text[begin]);
    while (end < text.size() && &fonts.FaceFor(text[end]) == &face) ++end;
    for (ShapedGlyph glyph : face.Shape(text.substr(begin, end - begin))) {
      glyph.character += begin;
      if (text[glyph.character] < U' ') glyph.advance = 0;
      glyphs.push_back({&face, glyph});
    }
  }
  return glyphs;
}

std::vector<float> Advances(const std::vector<FaceGlyph>& glyphs, std::size_t characterCount) {
  std::vector<float> advances(characterCount);
  for (const FaceGlyph& glyph : glyphs) advances[glyph.shape.character] += glyph.shape.advance;
  return advances;
}

float Aligned(TextAlign align, float room, float length) {
  if (align == TextAlign::Start) return 0;
  return align == TextAlign::Center ? (room - length) / 2 : room - length;
}

}  // namespace

TextLayout::TextLayout(const Fonts& fonts, std::string_view text, const TextStyle& style, Vec2 box) {
  const RichText rich(text);
  const std::vector<FaceGlyph> shaped = Shape(fonts, rich.characters);
  const LineBreaker breaker(rich.characters, Advances(shaped, rich.characters.size()));

  LineBreaker::Lines broken;
  const float smallest = style.minSize > 0 ? std::min(style.minSize, style.size) : style.size;
  for (fontSize = style.size;; fontSize = std::max(fontSize - kBestFitStep, smallest)) {
    broken = breaker.Break(style.wrap ? (box.x + kSlack) / fontSize : kUnbounded);
    lineCount = std::ssize(broken.lines);
    size = Vec2(broken.widest, lineCount * style.lineHeight) * fontSize;
    // The leading above the first line and below the last holds no ink, and may stick out.
    const float inkHeight = size.y - (style.lineHeight - 1) * fontSize;
    overflows = broken.cutsAWord || size.x > box.x + kSlack || inkHeight > box.y + kSlack;
    if (!overflows || fontSize <= smallest) break;
  }

  const Vec2 room(box.x == kUnbounded ? size.x : box.x, box.y == kUnbounded ? size.y : box.y);
  Vec2 pen(0, Aligned(style.vertical, room.y, size.y) + (style.lineHeight / 2 + kBaselineDrop) * fontSize);
  auto next = shaped.begin();
  for (const LineBreaker::Line& line : broken.lines) {
    pen.x = Aligned(style.horizontal, room.x, line.width * fontSize);
    for (; next != shaped.end() && next->shape.character < line.end; ++next) {
      const auto& [face, shape] = *next;
      if (!IsBlank(rich.characters[shape.character])) {
        glyphs.push_back({{face, shape.index, fontSize, pen + shape.offset * fontSize}, rich.colors[shape.character]});
      }
      pen.x += shape.advance * fontSize;
    }
    pen.y += style.lineHeight * fontSize;
  }
}

}  // namespace pallidora
