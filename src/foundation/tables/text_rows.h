#pragma once

#include <map>
#include <string>

#include "foundation/tables/table.h"
#include "platform/device_language.h"

namespace pallidora {

// One text in each of the game's languages.
struct LocalizationText final : baseTable {
  static constexpr std::string_view kTable = "localization";
  static constexpr bool kAllowsEmptyLines = true;
  void loadTable(const CsvRow& cells) override;

  std::map<DeviceLanguage, std::string> textDic;
  // For a sentence, the id of the article row that its noun takes; for a noun, its gender.
  std::string deArticle;
  // The German form of a noun inside a sentence, where that differs from its name.
  std::string deReplace;
};

// The German article of each gender in one grammatical case.
struct DEArticleFormat final : baseTable {
  static constexpr std::string_view kTable = "de_article";
  static constexpr bool kAllowsEmptyLines = true;
  void loadTable(const CsvRow& cells) override;

  std::map<std::string, std::string> DeDictionary;
};

}  // namespace pallidora
