/*
 * Parses colour markup into plain characters with an optional colour for each. The constructor
 * alternates between TakeTag, which consumes a tag and updates a stack of open colours, and runs
 * of plain text, which take the colour on top of that stack. Markup that is no valid tag stays in
 * the text.
 */
#include "engine/text/rich_text.h"

#include <hb.h>

#include <charconv>
#include <map>
#include <memory>

namespace pallidora {
namespace {

constexpr std::string_view kOpeningTag = "<color=";
constexpr std::string_view kClosingTag = "</color>";

std::optional<Color> ParseHexColor(std::string_view digits) {
  constexpr std::size_t kRgbDigits = 6, kRgbaDigits = 8;
  unsigned value = 0;
  // Comparing the end pointer rejects trailing characters that are not hex; too many digits fail
  // the length checks below.
  if (std::from_chars(digits.begin(), digits.end(), value, 16).ptr != digits.end()) return std::nullopt;
  if (digits.size() == kRgbDigits) return Color::FromHex(value);
  // Alpha is the last byte: "ff000080" gives the colour ff0000 with alpha 128/255.
  if (digits.size() == kRgbaDigits) return Color::FromHex(value >> 8).WithAlpha((value & 0xff) / 255.f);
  return std::nullopt;
}

std::optional<Color> ParseColor(std::string_view name) {
  // The palette's nearest colours: pure ones would clash with the art.
  static const std::map<std::string_view, unsigned> kNamed = {
      {"red", 0xf5745f},  {"orange", 0xf7a246}, {"yellow", 0xffcb4f}, {"green", 0x319373}, {"blue", 0x2f7fb8},
      {"grey", 0x8f8db5}, {"purple", 0x4c56a6}, {"brown", 0x9a6650},  {"white", 0xffffff}, {"black", 0x3b3154}};
  if (name.starts_with('#')) return ParseHexColor(name.substr(1));
  const auto found = kNamed.find(name);
  return found == kNamed.end() ? std::nullopt : std::optional(Color::FromHex(found->second));
}

// Takes the tag that `markup` starts with, if it does, and opens or closes its colour.
bool TakeTag(std::string_view& markup, std::vector<Color>& openColors) {
  const std::size_t end = markup.find('>');
  if (markup.starts_with(kClosingTag)) {
    // A closing tag with nothing open is removed from the text without effect.
    if (!openColors.empty()) openColors.pop_back();
  } else if (markup.starts_with(kOpeningTag) && end != std::string_view::npos) {
    const std::optional<Color> color = ParseColor(markup.substr(0, end).substr(kOpeningTag.size()));
    // Returning before remove_prefix leaves the markup untouched, so a tag with an unknown colour
    // is shown as written.
    if (!color) return false;
    openColors.push_back(*color);
  } else {
    return false;
  }
  markup.remove_prefix(end + 1);
  return true;
}

}  // namespace

RichText::RichText(std::string_view markup) {
  std::vector<Color> openColors;
  while (!markup.empty()) {
    if (TakeTag(markup, openColors)) continue;
    // The search starts at 1 so that a '<' which began no tag is taken as text; from 0 the run
    // would be empty and the loop would not end.
    const std::string_view plain = markup.substr(0, markup.find('<', 1));
    characters += DecodeUtf8(plain);
    // Resizing fills in only the new characters, so earlier ones keep their colours and both
    // members stay the same length.
    colors.resize(characters.size(), openColors.empty() ? std::nullopt : std::optional(openColors.back()));
    markup.remove_prefix(plain.size());
  }
}

std::u32string DecodeUtf8(std::string_view text) {
  const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(), hb_buffer_destroy);
  hb_buffer_add_utf8(buffer.get(), text.data(), text.size(), 0, -1);
  unsigned count = 0;
  const hb_glyph_info_t* decoded = hb_buffer_get_glyph_infos(buffer.get(), &count);
  std::u32string characters(count, 0);
  // Until a buffer is shaped, codepoint holds the Unicode character and not a glyph index.
  for (unsigned i = 0; i < count; ++i) characters[i] = decoded[i].codepoint;
  return characters;
}

bool IsBlank(char32_t character) {
  constexpr std::u32string_view kOtherSpaces = U"\u00a0\u2009\u200b\u202f\u2060\u3000";
  return character <= U' ' || kOtherSpaces.find(character) != std::u32string_view::npos;
}

}  // namespace pallidora
