#pragma once

#include <algorithm>
#include <array>

#include "platform/device_language.h"

namespace pallidora {

// The game's languages in the order of the language picker.
struct GameLanguages {
  enum class langType { Chinese, English, ChineseSimplified, Japanese, Korean, German, French, Russian, Spanish };

  static constexpr std::array kLanguages{
      DeviceLanguage::Chinese,  DeviceLanguage::English, DeviceLanguage::ChineseSimplified,
      DeviceLanguage::Japanese, DeviceLanguage::Korean,  DeviceLanguage::German,
      DeviceLanguage::French,   DeviceLanguage::Russian, DeviceLanguage::Spanish};
};

// The language's place in the picker. One that the game lacks counts as the last.
constexpr int TranslateSystemToCustom(DeviceLanguage language) {
  const auto& languages = GameLanguages::kLanguages;
  return static_cast<int>(std::find(languages.begin(), languages.end() - 1, language) - languages.begin());
}

// The game's language for a device's.
constexpr DeviceLanguage NearestGameLanguage(DeviceLanguage language) {
  if (language == DeviceLanguage::ChineseTraditional) return DeviceLanguage::Chinese;
  return std::ranges::count(GameLanguages::kLanguages, language) > 0 ? language : DeviceLanguage::English;
}

}  // namespace pallidora
