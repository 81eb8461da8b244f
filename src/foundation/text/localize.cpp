/*
 * Turns text ids into display text: a look-up through the table manager, then placeholder filling
 * where there are arguments. A separate path reads the shipped table itself and does without the
 * manager.
 */
#include "foundation/text/localize.h"

#include "foundation/csv/csv_reader.h"
#include "foundation/tables/table_manager.h"
#include "foundation/text/language_select.h"

namespace pallidora {

std::string FormatText(std::string_view pattern, std::initializer_list<std::string> arguments) {
  constexpr size_t kPlaceholderLength = 3;
  std::string text;
  while (!pattern.empty()) {
    // An index is a single digit, so {0} to {9} can be filled and {10} stays as written.
    const bool isBraced = pattern.size() >= kPlaceholderLength && pattern[0] == '{' && pattern[2] == '}';
    const int index = isBraced ? pattern[1] - '0' : -1;
    if (index >= 0 && index < std::ssize(arguments)) {
      // Inserted text is not scanned again, so braces inside an argument survive.
      text += arguments.begin()[index];
      pattern.remove_prefix(kPlaceholderLength);
    } else {
      // Moves on by one character, so "{{0}" with the argument 5 becomes "{5".
      text += pattern.front();
      pattern.remove_prefix(1);
    }
  }
  return text;
}

std::string Localize(int textId) { return Tables().GetLocalizationString(textId); }

std::string LocalizeWithoutTheGame(int textId, DeviceLanguage deviceLanguage) {
  try {
    const Table<LocalizationText> texts =
        CSVReader<LocalizationText>().loadTable(ShippedTables()(LocalizationText::kTable));
    const LocalizationText* row = texts.Find(textId);
    // These rows come fresh from the table, so their "<>" marks are still to be turned into line
    // breaks.
    return row ? TableManager::ReplaceEnter(row->textDic.at(NearestGameLanguage(deviceLanguage))) : "";
  } catch (const std::exception&) {
    return "";
  }
}

std::string ItemName(int itemId) {
  const ItemTableData& item = Tables()._ItemTable.at(itemId);
  if (item.NameID != Text::DnaItemName) return Localize(item.NameID);
  return Localize(item.NameID, Localize(Text::CreatureName(item.AnimalTableID)));
}

}  // namespace pallidora
