#pragma once

#include <fmt/format.h>

#include <initializer_list>
#include <string>
#include <string_view>

#include "foundation/text/text_ids.h"
#include "platform/device_language.h"

namespace pallidora {

// Puts the arguments in place of {0}, {1} and so on. Any other brace stays, so no translation can make this fail.
std::string FormatText(std::string_view pattern, std::initializer_list<std::string> arguments);

// A text in the current language; "" for an id that the table lacks.
std::string Localize(int textId);

template <typename... Args>
std::string Localize(int textId, const Args&... arguments) {
  return FormatText(Localize(textId), {fmt::to_string(arguments)...});
}

// For when the game cannot start: a text read straight from the shipped table, in the game's language for that of
// the device, with its line breaks. "" when it cannot be had.
std::string LocalizeWithoutTheGame(int textId, DeviceLanguage deviceLanguage);

// An item's name. The DNA items share one text, which is filled with their creature's name.
std::string ItemName(int itemId);

}  // namespace pallidora
