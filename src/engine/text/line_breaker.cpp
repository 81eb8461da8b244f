/*
 * Splits a text greedily into lines for a given width, at the break positions that the linebreak
 * library finds. The constructor works out those positions once, so Break can be called again and
 * again with other widths. Break calls NextLine from where the previous line ended, until the text
 * is used up; an empty text gives no lines.
 */
#include "engine/text/line_breaker.h"

#include <linebreak.h>

#include <algorithm>
#include <optional>

#include "engine/text/rich_text.h"

namespace pallidora {
namespace {

bool IsHangul(char32_t character) { return character >= U'가' && character <= U'힣'; }

}  // namespace

LineBreaker::LineBreaker(std::u32string_view text, std::vector<float> advances)
    : text(text), advances(std::move(advances)), breaks(text.size(), LINEBREAK_NOBREAK) {
  [[maybe_unused]] static const bool isReady = (init_linebreak(), true);
  set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(text.data()), text.size(), nullptr, breaks.data());
  // The rules allow a break between any two Korean syllables, but Korean reads better with its words whole.
  for (std::size_t i = 1; i < text.size(); ++i) {
    if (IsHangul(text[i]) && !IsBlank(text[i - 1])) breaks[i - 1] = LINEBREAK_NOBREAK;
  }
}

LineBreaker::Lines LineBreaker::Break(float maxWidth) const {
  Lines result;
  for (int begin = 0; begin < std::ssize(text); begin = result.lines.back().end) {
    result.lines.push_back(NextLine(begin, maxWidth, result.cutsAWord));
    result.widest = std::max(result.widest, result.lines.back().width);
  }
  return result;
}

LineBreaker::Line LineBreaker::NextLine(int begin, float maxWidth, bool& cutsAWord) const {
  std::optional<Line> atLastBreak;
  float pen = 0;
  float inkWidth = 0;
  for (int i = begin; i < std::ssize(text); ++i) {
    pen += advances[i];
    if (!IsBlank(text[i])) {
      // Blanks may run past the limit. With advances of 1, "ab cd" at width 3 overflows at c and
      // returns the line up to and including the space, with width 2. The test against begin gives
      // a line at least one character; without it Break might never advance.
      if (pen > maxWidth && i > begin) {
        cutsAWord |= !atLastBreak;
        return atLastBreak.value_or(Line{begin, i, inkWidth});
      }
      inkWidth = pen;
    }
    if (text[i] == U'\n') return {begin, i + 1, inkWidth};
    if (breaks[i] == LINEBREAK_ALLOWBREAK) atLastBreak = Line{begin, i + 1, inkWidth};
  }
  return {begin, static_cast<int>(text.size()), inkWidth};
}

}  // namespace pallidora
