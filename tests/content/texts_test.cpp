/*
 * Checks the shipped texts: that the ids named by other tables exist, that the languages agree on
 * their placeholders, that translations differ from the English, and that German names have their
 * articles. PlaceholdersOf reduces a text to its set of placeholders, which both the check of
 * single ids and the comparison of languages use.
 */
#include <regex>
#include <set>

#include "content/content_test.h"
#include "foundation/global_define.h"
#include "foundation/text/language_select.h"
#include "foundation/text/text_ids.h"

namespace pallidora {
namespace {

std::set<std::string> PlaceholdersOf(const std::string& text) {
  // Matches the brace and the number but not what follows, so {0} and {0:N0} count as the same
  // placeholder. As the result is a set, order and repetition do not matter: "{1} of {0}, {0}"
  // gives two entries.
  static const std::regex placeholder(R"(\{\d+)");
  return {std::sregex_token_iterator(text.begin(), text.end(), placeholder), std::sregex_token_iterator()};
}

class TextsTest : public ContentTest {
 protected:
  // A text that exists and has no more placeholders than its reader fills.
  void ExpectText(int id, size_t arguments = 0) const {
    const LocalizationText* text = tables._LocalizationTextTable.Find(id);
    // Guards the use of the pointer below. It leaves only this helper, so the calling test goes on
    // to its next text.
    ASSERT_TRUE(text) << "text " << id;
    // Reading the English alone is enough, since another test holds the other languages to the
    // same placeholders.
    EXPECT_LE(PlaceholdersOf(text->textDic.at(DeviceLanguage::English)).size(), arguments) << "text " << id;
  }
};

TEST_F(TextsTest, EveryTextThatATableNamesExists) {
  for (const MonsterTableData& species : tables._MonsterTable) {
    ExpectText(Text::CreatureName(species.id));
    // Condition 0 means that there is none, so it needs no text.
    if (species.SpecialCondition != 0) ExpectText(Text::SpecialCondition(species.SpecialCondition));
    for (const MonsterSkinData& skin : species.MonsterSkinData)
      ExpectText(Text::SkinName(static_cast<int>(skin.SkinType)));
  }
  for (const ItemTableData& item : tables._ItemTable) {
    // The name of a DNA item may have one placeholder to be filled; other names may have none.
    ExpectText(item.NameID, item.FunctionType == ItemFunctionType::DNARecover ? 1 : 0);
    ExpectText(item.IntroID);
    if (item.FunctionType == ItemFunctionType::Decomposition) ExpectText(item.MissionTextID, 1);
  }
  for (const AchievementTableData& achievement : tables._AchievementTable) {
    ExpectText(achievement.Title);
    ExpectText(achievement.Content, 1);
  }
  for (const EventControlTableData& campaign : tables._EventControlTable) {
    ExpectText(campaign.EventNameTID);
    ExpectText(campaign.EventDescTID);
  }
  for (const MergeEventTableData& campaign : tables._MergeEventTable) {
    ExpectText(campaign.GachaNameID);
    ExpectText(campaign.MergeNameID);
    for (int page : campaign.TutorialText) ExpectText(page);
  }
  for (const CollectEventTableData& campaign : tables._CollectEventTable) {
    for (int page : campaign.TutorialText) ExpectText(page);
  }
  // The tips have consecutive ids: a start of 500 and a count of 3 would check 500, 501 and 502.
  for (int tip = 0; tip < GlobalDefine::cloudTipsCount; ++tip) ExpectText(GlobalDefine::cloudTipsStart + tip);
}

TEST_F(TextsTest, EveryLanguageHasEveryTextWithTheSamePlaceholders) {
  for (const LocalizationText& text : tables._LocalizationTextTable) {
    const auto expected = PlaceholdersOf(text.textDic.at(DeviceLanguage::English));
    for (DeviceLanguage language : GameLanguages::kLanguages) {
      const std::string& translation = text.textDic.at(language);
      EXPECT_NE(translation, "") << "text " << text.id;
      EXPECT_EQ(PlaceholdersOf(translation), expected) << "text " << text.id << ": " << translation;
    }
  }
}

TEST_F(TextsTest, NoLanguageIsACopyOfTheEnglish) {
  // Names and short words may well agree; a sentence never does.
  constexpr int kSpacesInASentence = 4;
  // The bound is exclusive: of 1000 texts, 99 may equal the English and 100 may not.
  constexpr double kMostSharedTexts = 0.1;
  for (DeviceLanguage language : GameLanguages::kLanguages) {
    if (language == DeviceLanguage::English) continue;
    int shared = 0;
    for (const LocalizationText& text : tables._LocalizationTextTable) {
      const std::string& english = text.textDic.at(DeviceLanguage::English);
      if (text.textDic.at(language) != english) continue;
      ++shared;
      // Three spaces, as in a name of four words, still pass; a fourth space makes the shared text
      // a failure. Short ones still count towards the total below.
      EXPECT_LT(std::ranges::count(english, ' '), kSpacesInASentence) << "text " << text.id << ": " << english;
    }
    EXPECT_LT(shared, kMostSharedTexts * tables._LocalizationTextTable.size()) << static_cast<int>(language);
  }
}

TEST_F(TextsTest, EveryGermanCreatureNameHasAnArticleInEveryCase) {
  // With no formats the inner loop would check nothing and the test would pass, so an empty table
  // has to fail here.
  ASSERT_GT(tables._DeArticleFormatTable.size(), 0);
  for (const MonsterTableData& species : tables._MonsterTable) {
    const std::string& gender = tables._LocalizationTextTable.at(Text::CreatureName(species.id)).deArticle;
    for (const DEArticleFormat& format : tables._DeArticleFormatTable) {
      // The article stored with the name is the key that each format row must be able to look up.
      EXPECT_TRUE(format.DeDictionary.contains(gender)) << species.Name;
    }
  }
}

}  // namespace
}  // namespace pallidora
