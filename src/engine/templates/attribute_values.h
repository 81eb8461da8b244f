#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/graphics/sprite.h"

// How attribute texts become values. Each ParseValue answers whether the text was one.
namespace pallidora {

std::vector<std::string_view> SplitWords(std::string_view text, char separator = ' ');

bool ParseValue(std::string_view text, std::string& value);
bool ParseValue(std::string_view text, bool& value);
bool ParseValue(std::string_view text, int& value);
bool ParseValue(std::string_view text, float& value);
// "x y", or one number for both.
bool ParseValue(std::string_view text, Vec2& value);
// "x y" or "x y z".
bool ParseValue(std::string_view text, Vec3& value);
// "x y width height".
bool ParseValue(std::string_view text, Rect& value);
// "#rrggbb" or a name from the theme, optionally followed by an opacity: "ink 0.3".
bool ParseValue(std::string_view text, Color& value);
// The resource path of a sprite that exists.
bool ParseValue(std::string_view text, SpriteRef& value);

// Separated by semicolons if there are any, else by blanks.
template <typename T>
bool ParseValue(std::string_view text, std::vector<T>& values) {
  values.clear();
  for (std::string_view word : SplitWords(text, text.find(';') == text.npos ? ' ' : ';')) {
    if (!ParseValue(word, values.emplace_back())) return false;
  }
  return true;
}

}  // namespace pallidora
