/*
 * Puts the localized string for an id into a label and fits its size bounds to the language. Bind
 * reads the id and the list of bounds, and ReEnable applies both. It runs on enabling and again
 * from LateUpdate once the table manager's language differs from the one last applied.
 */
#include "ui/framework/text_adjustment.h"

#include "engine/templates/template_binder.h"
#include "engine/widgets/label.h"
#include "foundation/tables/table_manager.h"
#include "foundation/text/language_select.h"

namespace pallidora {

PALLIDORA_MARKUP(Attribute, "text-id", TextAdjustment);

bool ParseValue(std::string_view text, ParamTank& tank) {
  std::vector<int> numbers;
  // Exactly three numbers are accepted: "5 16 22" gives language 5 with bounds 16 and 22. On
  // failure the tank is left untouched.
  if (!ParseValue(text, numbers) || numbers.size() != 3) return false;
  tank = {numbers[0], numbers[1], numbers[2]};
  return true;
}

std::map<int, ParamTank> ParamSave::GetData() const {
  std::map<int, ParamTank> byLanguage;
  // If a language is listed twice, the later entry wins.
  for (const ParamTank& tank : DataList) byLanguage[tank.LanguageID] = tank;
  return byLanguage;
}

void TextAdjustment::Bind(TemplateBinder& bind) {
  bind.Required("text-id", m_saver.TextID);
  bind.Value("fit-by-language", m_saver.DataList);
}

void TextAdjustment::ReEnable() {
  CurrentLanguage = Tables().CurrentLanguage();
  Label& label = Get<Label>();
  // An id that the table lacks leaves the label's present text in place.
  if (Tables()._LocalizationTextTable.contains(m_saver.TextID)) {
    // The terms of use are shown before start-up has prepared the line breaks.
    label.SetText(TableManager::ReplaceEnter(Tables().GetLocalizationString(m_saver.TextID)));
  }

  const std::map<int, ParamTank> data = m_saver.GetData();
  const auto bounds = data.find(TranslateSystemToCustom(CurrentLanguage));
  TextStyle style = label.Style();
  // Bounds apply only to a label whose style already has a least size, and only if the current
  // language has an entry.
  if (style.minSize == 0 || bounds == data.end()) return;
  if (bounds->second.MinSize > 0) style.minSize = static_cast<float>(bounds->second.MinSize);
  if (bounds->second.MaxSize > 0) style.size = static_cast<float>(bounds->second.MaxSize);
  label.SetStyle(style);
}

void TextAdjustment::LateUpdate() {
  if (CurrentLanguage != Tables().CurrentLanguage()) ReEnable();
}

}  // namespace pallidora
