/*
 * Lays short texts out and checks where lines break, which size is chosen, where glyphs land, how
 * colour tags are read and which characters have glyphs. The line-break table gives its box widths
 * as reference texts, which are measured first with the same fonts, so it holds no pixel numbers.
 * Each fixture test gets its own fonts, so a change of CJK style reaches only the layouts made
 * later in that test.
 */
#include "engine/text/text_layout.h"

#include <gmock/gmock.h>

#include <set>

#include "engine/base/data_error.h"
#include "engine/text/fonts.h"
#include "engine/text/rich_text.h"

namespace pallidora {
namespace {

constexpr float kUnbounded = TextLayout::kUnbounded;

class TextLayoutTest : public testing::Test {
 protected:
  float WidthOf(std::string_view text) const { return TextLayout(fonts, text, {}).Size().x; }

  // Glyphs count as one line when their y is exactly equal, and the map's order returns the counts
  // by rising y. Spaces have no glyph here: "rain on" counts as 6, not 7.
  static std::vector<int> GlyphsPerLine(const TextLayout& layout) {
    std::map<float, int> byBaseline;
    for (const auto& placed : layout.Glyphs()) ++byBaseline[placed.glyph.position.y];
    const auto counts = std::views::values(byBaseline);
    return {counts.begin(), counts.end()};
  }

  Fonts fonts;
};

TEST_F(TextLayoutTest, BreaksLinesWhereEachLanguageAllows) {
  const struct {
    const char* text;
    const char* asWideAs;
    std::vector<int> glyphsPerLine;
    bool overflows = false;
  } cases[] = {
      {"rain on sand", "rain on", {6, 4}},      {"rain on sand", "rain on san", {6, 4}},
      {"a\nb c", "rain on sand", {1, 2}},       {"on a\u00a0hill", "on a h", {2, 5}},
      {"雨が降った。草", "雨が降った", {4, 3}},  // No line starts with a full stop.
      {"비가 내려요", "비가 내려", {2, 3}},     {"Regenwald", "Regen", {5, 4}, true},
  };
  for (const auto& [text, asWideAs, glyphsPerLine, overflows] : cases) {
    // The extra unit keeps rounding from pushing the reference text itself out of the box.
    // "Regenwald" offers no place to break, so at the width of "Regen" it is split into 5 and 4
    // and reported as overflowing.
    const TextLayout layout(fonts, text, {}, {WidthOf(asWideAs) + 1, kUnbounded});
    EXPECT_EQ(GlyphsPerLine(layout), glyphsPerLine) << text;
    EXPECT_EQ(layout.Overflows(), overflows) << text;
    // A layout given its own measured size as its box must break in the same places.
    EXPECT_EQ(GlyphsPerLine(TextLayout(fonts, text, {}, layout.Size())), glyphsPerLine) << text;
  }
}

TEST_F(TextLayoutTest, BestFitTakesTheLargestSizeThatFitsAndReportsWhenNoneDoes) {
  const TextStyle style{.size = 30, .minSize = 16};
  const struct {
    Vec2 box;
    float fontSize;
    bool overflows;
  } cases[] = {{{500, 100}, 30, false},
               {{WidthOf("Regenwald"), 100}, 20, false},
               {{500, 24}, 24, false},
               {{500, 10}, 16, true},
               {{0, 0}, 16, true}};
  // When even the minimum of 16 is too large, the layout keeps 16 and reports the overflow instead
  // of shrinking further, down to a box of no size at all.
  for (const auto& [box, fontSize, overflows] : cases) {
    const TextLayout layout(fonts, "Regenwald", style, box);
    EXPECT_EQ(layout.FontSize(), fontSize);
    EXPECT_EQ(layout.Overflows(), overflows) << fontSize;
  }
  const TextLayout unwrapped(fonts, "rain on sand", {.wrap = false}, {50, 100});
  EXPECT_EQ(unwrapped.LineCount(), 1);
  EXPECT_TRUE(unwrapped.Overflows());
}

TEST_F(TextLayoutTest, AlignsWithinItsBox) {
  const Vec2 box(200, 100);
  const TextLayout atStart(fonts, "rain", {}, box);
  // The trailing space must not count towards the width, since the expected shift is worked out
  // from "rain" without it.
  const TextLayout aligned(fonts, "rain ", {.horizontal = TextAlign::Center, .vertical = TextAlign::End}, box);
  const Vec2 shift = aligned.Glyphs()[0].glyph.position - atStart.Glyphs()[0].glyph.position;
  EXPECT_FLOAT_EQ(shift.x, (box.x - atStart.Size().x) / 2);
  EXPECT_FLOAT_EQ(shift.y, box.y - atStart.Size().y);
}

TEST(RichTextTest, ColourRunsNestAndAnythingElseIsText) {
  // Two tags are opened and three closed: the surplus closing tag is dropped from the text and
  // leaves "e" without a colour. With eight digits the last pair is the alpha, here 0.
  const RichText nested("a<color=#ff0000>é<color=#00ff0000>c</color>d</color></color>e");
  EXPECT_EQ(nested.characters, U"aécde");
  const Color red = Color::FromHex(0xff0000);
  EXPECT_THAT(nested.colors, testing::ElementsAre(std::nullopt, red, Color{0, 1, 0, 0}, red, std::nullopt));
  EXPECT_TRUE(RichText("<color=green>a").colors.at(0));

  for (const char* plain : {"1 < 2 <b>", "<color=#12>", "<color=mauve>", "<color=red", "<color=>"}) {
    EXPECT_EQ(RichText(plain).characters, DecodeUtf8(plain));
  }
  EXPECT_EQ(RichText("a\xe9").characters, U"a\ufffd");
}

TEST_F(TextLayoutTest, FontsCoverEveryScriptInTheFormsOfTheLanguage) {
  for (const char32_t character : std::u32string_view(U"añßŒЁ體体あ한！\u202f\n")) {
    EXPECT_TRUE(fonts.HasGlyph(character)) << static_cast<int>(character);
  }
  EXPECT_FALSE(fonts.HasGlyph(U'ก'));

  std::set<std::uint32_t> forms;
  for (const CjkStyle style : {CjkStyle::Japanese, CjkStyle::SimplifiedChinese, CjkStyle::TraditionalChinese}) {
    fonts.SetCjkStyle(style);
    // The same character must give another glyph index under each style, so the set ends with
    // three entries.
    forms.insert(TextLayout(fonts, "骨", {}).Glyphs().at(0).glyph.index);
  }
  EXPECT_EQ(forms.size(), 3u);
  EXPECT_THROW(Fonts({.primary = "missing.ttf"}), DataError);
}

}  // namespace
}  // namespace pallidora
