/*
 * Turns attribute texts into values, with one ParseValue overload per type. Vectors and rectangles
 * go through Numbers, which splits the text and parses each word as a float; colours and sprites
 * are looked up in the current libraries. A false result refuses the text, but the target may have
 * been changed by then.
 */
#include "engine/templates/attribute_values.h"

#include <charconv>

#include "engine/graphics/sprite_library.h"
#include "engine/templates/template_library.h"

namespace pallidora {
namespace {

template <typename Number, typename... Options>
bool ParseNumber(std::string_view text, Number& value, Options... options) {
  // from_chars stops at the first character that does not fit, so the end must be checked too:
  // "12px" would read as 12 but is refused.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, options...);
  return error == std::errc{} && end == text.data() + text.size();
}

// Empty when a word is no number.
std::vector<float> Numbers(std::string_view text) {
  std::vector<float> numbers;
  // A failed parse leaves the numbers before the bad word in the list, so "1 x" must be emptied to
  // fail the callers' size checks.
  if (!ParseValue(text, numbers)) numbers.clear();
  return numbers;
}

}  // namespace

std::vector<std::string_view> SplitWords(std::string_view text, char separator) {
  std::vector<std::string_view> words;
  while (!text.empty()) {
    std::string_view word = text.substr(0, text.find(separator));
    // The last word has no separator behind it, so the cut is capped at what is left.
    text.remove_prefix(std::min(word.size() + 1, text.size()));
    while (word.starts_with(' ')) word.remove_prefix(1);
    while (word.ends_with(' ')) word.remove_suffix(1);
    // Repeated or trailing separators leave empty words, which are dropped: "a; b;" split at
    // semicolons gives "a" and "b".
    if (!word.empty()) words.push_back(word);
  }
  return words;
}

bool ParseValue(std::string_view text, std::string& value) {
  value = text;
  return true;
}

bool ParseValue(std::string_view text, bool& value) {
  value = text == "true";
  return value || text == "false";
}

bool ParseValue(std::string_view text, int& value) { return ParseNumber(text, value); }

bool ParseValue(std::string_view text, float& value) { return ParseNumber(text, value); }

bool ParseValue(std::string_view text, Vec2& value) {
  const std::vector<float> numbers = Numbers(text);
  if (numbers.size() != 1 && numbers.size() != 2) return false;
  // With a single number, front and back are the same element: "2" gives {2, 2}.
  value = {numbers.front(), numbers.back()};
  return true;
}

bool ParseValue(std::string_view text, Vec3& value) {
  const std::vector<float> numbers = Numbers(text);
  if (numbers.size() != 2 && numbers.size() != 3) return false;
  value = {numbers[0], numbers[1], numbers.size() == 3 ? numbers[2] : 0};
  return true;
}

bool ParseValue(std::string_view text, Rect& value) {
  const std::vector<float> numbers = Numbers(text);
  if (numbers.size() != 4) return false;
  value = {numbers[0], numbers[1], numbers[2], numbers[3]};
  return true;
}

bool ParseValue(std::string_view text, Color& value) {
  const std::vector<std::string_view> words = SplitWords(text);
  if (words.empty() || words.size() > 2) return false;
  unsigned rgb = 0;
  // Only "#" with six hex digits counts as a code; anything else, such as "#fff", is looked up as
  // a name.
  if (words[0].size() == 7 && words[0][0] == '#' && ParseNumber(words[0].substr(1), rgb, 16)) {
    value = Color::FromHex(rgb);
  } else if (const std::optional<Color> named = TemplateLibrary::Current().FindColor(words[0])) {
    value = *named;
  } else {
    return false;
  }
  // The opacity comes last because it replaces only the alpha of the colour just stored.
  return words.size() == 1 || ParseValue(words[1], value.a);
}

bool ParseValue(std::string_view text, SpriteRef& value) {
  value = SpriteLibrary::Current().Find(text);
  return value != nullptr;
}

}  // namespace pallidora
