/*
 * Fills the two kinds of text row from fixed CSV columns, so the order of the language list and of
 * the gender list is part of the table format.
 */
#include "foundation/tables/text_rows.h"

#include "foundation/csv/csv_row.h"

namespace pallidora {

void LocalizationText::loadTable(const CsvRow& cells) {
  using enum DeviceLanguage;
  id = cells.Integer(0);
  int column = 1;
  for (DeviceLanguage language :
       {Chinese, English, ChineseSimplified, Japanese, Korean, Spanish, French, Russian, German}) {
    if (!cells.HasValue(column)) cells.Fail(column, "is not a text");
    textDic[language] = cells.String(column++);
  }
  // The nine languages take columns 1 to 9.
  deArticle = cells.String(10);
  deReplace = cells.String(11);
}

void DEArticleFormat::loadTable(const CsvRow& cells) {
  // Here the id is in column 1, not 0.
  id = cells.Integer(1);
  int column = 2;
  for (const char* gender : {"Maskulinum", "Femininum", "Neutrum", "ProperNoun"}) {
    DeDictionary[gender] = cells.String(column++);
  }
}

}  // namespace pallidora
