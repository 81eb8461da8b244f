/*
 * Brings up each staged panel in every language and audits its interface at three window sizes.
 * The stagings register themselves elsewhere, so a new panel is covered without a change here.
 */
#include "foundation/enum_names.h"
#include "foundation/text/language_select.h"
#include "support/game_test.h"
#include "support/interface_audit.h"
#include "support/staging.h"

namespace pallidora {
namespace {

std::vector<const Staging*> PanelStagings() {
  std::vector<const Staging*> stagings;
  for (const Staging& staging : Staging::All()) {
    if (!staging.isPictureOnly) stagings.push_back(&staging);
  }
  return stagings;
}

std::string TestName(const testing::TestParamInfo<const Staging*>& info) {
  // GoogleTest allows only letters, digits and underscores in these names, so "Tag-what" becomes
  // "Tag_what".
  std::string name = info.param->name;
  std::ranges::replace(name, '-', '_');
  return name;
}

class EveryPanel : public testing::TestWithParam<const Staging*> {};

TEST_P(EveryPanel, FitsInEveryLanguageAtEverySize) {
  for (const DeviceLanguage language : GameLanguages::kLanguages) {
    // A staging starts the game itself and expects the language to be set, hence a new game for
    // each.
    GameHarness game;
    game.platform.device.language = language;
    GetParam()->stage(game);
    game.Settle();
    for (const Vec2 size : {Vec2{1334, 750}, Vec2{1024, 768}, Vec2{2400, 1080}}) {
      game.Resize(size);
      game.Frames(2);
      const std::vector<std::string> problems = AuditInterface();
      EXPECT_THAT(problems, testing::IsEmpty()) << EnumName(language) << " at " << size.x << " x " << size.y;
      // One size with problems is enough for a language; the next language still runs.
      if (!problems.empty()) break;
    }
    ASSERT_THAT(game.errors.lines, testing::IsEmpty()) << EnumName(language);
  }
}

// GoogleTest calls the generator when it registers the tests, after the static constants that add
// stagings have been built.
INSTANTIATE_TEST_SUITE_P(Staged, EveryPanel, testing::ValuesIn(PanelStagings()), TestName);

}  // namespace
}  // namespace pallidora
