#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pallidora {

// Breaks one text into lines, at as many widths as best fit cares to try.
class LineBreaker {
 public:
  // The characters from `begin` up to `end`. Blanks at the end do not count towards its width.
  struct Line {
    int begin;
    int end;
    float width;
  };
  struct Lines {
    std::vector<Line> lines;
    float widest = 0;
    bool cutsAWord = false;
  };

  // `advances` holds the width of each character. The breaker borrows `text`.
  LineBreaker(std::u32string_view text, std::vector<float> advances);

  Lines Break(float maxWidth) const;

 private:
  Line NextLine(int begin, float maxWidth, bool& cutsAWord) const;

  std::u32string_view text;
  std::vector<float> advances;
  // What the Unicode rules say about a break after each character.
  std::string breaks;
};

}  // namespace pallidora
