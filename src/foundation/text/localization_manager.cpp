/*
 * Looks up a sentence and a noun in the localization table. In German it joins the noun to an
 * article, which the sentence's article row and the noun's gender select together.
 */
#include "foundation/text/localization_manager.h"

#include <cstdlib>

#include "engine/base/data_error.h"
#include "foundation/tables/table_manager.h"

namespace pallidora {

std::string LocalizationManager::ApendSentence(int sentenceId, int nounId) {
  const TableManager& tables = Tables();
  const LocalizationText& sentence = tables._LocalizationTextTable.at(sentenceId);
  const LocalizationText& noun = tables._LocalizationTextTable.at(nounId);
  const std::string& name = noun.textDic.at(tables.CurrentLanguage());
  // Other languages leave before the article checks, so a missing article format or gender throws
  // in German alone.
  if (tables.CurrentLanguage() != DeviceLanguage::German) return name;

  if (sentence.deArticle.empty()) throw DataError("{}.csv, row {}: no article format", sentence.kTable, sentenceId);
  const auto& articles = tables._DeArticleFormatTable.at(std::atoi(sentence.deArticle.c_str())).DeDictionary;
  const auto article = articles.find(noun.deArticle);
  if (article == articles.end())
    throw DataError("{}.csv, row {}: \"{}\" is not a gender", noun.kTable, nounId, noun.deArticle);
  // An empty deReplace means that the noun keeps its plain name after the article.
  return article->second + " " + (noun.deReplace.empty() ? name : noun.deReplace);
}

}  // namespace pallidora
