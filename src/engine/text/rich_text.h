#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace pallidora {

// The characters of a text with its <color> tags taken out, and the colour that those give each.
struct RichText {
  explicit RichText(std::string_view markup);

  std::u32string characters;
  std::vector<std::optional<Color>> colors;
};

// Bytes that are not UTF-8 become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

// A space of any width, or a control character: nothing is drawn for it.
bool IsBlank(char32_t character);

}  // namespace pallidora
