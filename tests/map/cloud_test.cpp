/*
 * Tests the talking cloud on the map: its answers to taps, how long its speech bubble stays, what
 * covers it and when it speaks unasked. SetUp waits for the opening talk to end, so each test
 * starts with a silent cloud. BringCloud puts it over the meadow, where it can be seen and tapped.
 * Time spent behind a full screen or a message does not count towards the bubble's four seconds.
 */
#include <set>

#include "engine/widgets/canvas.h"
#include "foundation/enum_names.h"
#include "foundation/text/localize.h"
#include "services/ads/ad_screen.h"
#include "support/map_test.h"
#include "ui/framework/text_pop_up.h"
#include "ui/framework/ui_manager.h"

namespace pallidora {
namespace {

class CloudTest : public MapTest {
 protected:
  void SetUp() override {
    MapTest::SetUp();
    game.RunUntil([] { return !Cloud().isTalking; });
  }

  void BringCloud() {
    Cloud().MoveTo({PlaceOf(Meadow()), CloudManager::kDepth}, 0, false);
    // Lets one frame pass with the cloud in its new place before anything is tapped.
    game.Frame();
  }
  void TapCloud() { game.TapWorld(PlaceOf(*Cloud().CloudObject)); }
  std::string Said() const { return game.TextOf("TalkDialogText"); }

  // The canvas paints in hierarchy order, so of two separate parts the one whose path sorts later is drawn over.
  static std::vector<int> PaintPlace(const SceneObject& object) {
    // Collects sibling indices up to the root and turns them round, so vectors compare from the
    // top down. {0, 3} comes after {0, 2, 5} because the second index decides.
    std::vector<int> place;
    for (const SceneObject* step = &object; step->Parent(); step = step->Parent())
      place.push_back(step->SiblingIndex());
    std::ranges::reverse(place);
    return place;
  }
};

TEST_F(CloudTest, ATapBringsATipOrAWaveAndTheNextWaitsForItsEnd) {
  BringCloud();
  int taps = 0;
  // Whether a tap brings a tip or a wave varies, so it is repeated until a wave comes, with a
  // limit of 200.
  for (; !Cloud().isEmotion && taps < 200; ++taps) {
    Cloud().EndTalk();
    TapCloud();
    EXPECT_NE(game.IsShown("TalkDialog"), Cloud().isEmotion);
    // This tap falls into the running tip or wave and must not be counted, so the counter equals
    // the rounds.
    TapCloud();
  }
  EXPECT_EQ(Count(AchievementCounter::Loner), taps);
  EXPECT_EQ(Cloud().CloudObject->StateName(), "Hello");
  game.RunUntil([] { return !Cloud().isEmotion; }, 3);
}

TEST_F(CloudTest, TheBubbleStaysReadableForFourSecondsExceptInAPhoto) {
  Cloud().talkWhenLackOfEnergy();
  // The second remark comes too early and must not replace the first.
  Cloud().TalkWhenClickMonsterHint();
  EXPECT_EQ(Said(), Localize(Text::CloudLackOfEnergy));
  game.RunFor(0.5f);
  EXPECT_TRUE(Canvas::Area().Contains(game.Find("TalkDialog")->Get<Widget>().Bounds()));

  UI().Open(UITAG::CameraLayout);
  game.Frame();
  EXPECT_FALSE(game.IsShown("TalkDialog"));
  UI().CloseCurrentOpenedUIStack();
  // Brings the bubble to about 3.8 seconds; the next 0.3 take it past four.
  game.RunFor(3.3f, 0.1f);
  EXPECT_TRUE(game.IsShown("TalkDialog"));
  game.RunFor(0.3f, 0.1f);
  EXPECT_FALSE(game.IsShown("TalkDialog"));
}

TEST_F(CloudTest, ItsWordsAreNeverUnderAPanel) {
  const auto expectDrawnOverEveryPanel = [&] {
    const SceneObject* words = game.Find("TalkDialogText");
    ASSERT_TRUE(words);
    const SceneObject& bubble = words->FindInParents<BasicUIController>()->Object();
    // Goes through the panels by tag and skips those that are missing or hidden, and the bubble's
    // own panel.
    for (int tag = 1; tag <= static_cast<int>(UITAG::GachaPage); ++tag) {
      const BasicUIController* panel = UI().Find(static_cast<UITAG>(tag));
      if (!panel || !panel->IsShown() || &panel->Object() == &bubble) continue;
      EXPECT_GT(PaintPlace(*words), PaintPlace(panel->Object())) << EnumName(static_cast<UITAG>(tag));
    }
  };
  // Over the tile card the map is still seen, and so are the words.
  game.Tap("rain");
  TapTile(Meadow());
  game.Settle();
  Cloud().talkWhenLackOfEnergy();
  game.RunFor(0.5f);
  ASSERT_TRUE(UI().IsShown(UITAG::GroundInfo));
  expectDrawnOverEveryPanel();
  UI().CloseIfShown(UITAG::GroundInfo);
  LeaveMapTool();
  game.RunUntil([] { return !Cloud().isTalking; });

  // A full screen or a message hides the map; what the cloud says waits for it, to be read in full.
  struct Cover {
    const char* name;
    std::function<void()> open, close;
  };
  const Cover covers[] = {
      {"a full screen", [] { UI().Open(UITAG::Store); }, [] { UI().CloseTopmost(); }},
      {"a message", [] { ShowMessage("over the map"); }, [] { UI().CloseTopmost(); }},
      {"the question about videos", [] { AdScreen::Instance()->AskConsent([](bool) {}); },
       [&] { game.Tap("decline"); }},
  };
  for (const auto& [name, open, close] : covers) {
    SCOPED_TRACE(name);
    Cloud().talkWhenLackOfEnergy();
    game.RunFor(1);
    open();
    // Much longer than the bubble's life, so it would be gone by now if its time ran on while
    // covered.
    game.RunFor(10, 0.1f);
    EXPECT_FALSE(game.IsShown("TalkDialog"));
    close();
    // With the second before the cover this makes 3.8 seconds of visible time, so the words are
    // still there; 0.4 more end them.
    game.RunFor(2.8f, 0.1f);
    expectDrawnOverEveryPanel();
    game.RunFor(0.4f, 0.1f);
    EXPECT_FALSE(game.IsShown("TalkDialog"));
  }
}

TEST_F(CloudTest, ItGivesTipsByItselfOnlyWhileItIsSeen) {
  // The cloud is out of view here, and a hundred seconds must pass without a tip.
  for (int second = 0; second < 100 && !Cloud().isTalking; ++second) game.Frame({}, 1);
  EXPECT_FALSE(Cloud().isTalking);
  BringCloud();
  // Behind a full screen or a message it is not seen either, and its words would only be in the way.
  for (const auto& open : std::initializer_list<std::function<void()>>{[] { UI().Open(UITAG::Store); },
                                                                       [] { ShowMessage("over the map"); }}) {
    open();
    for (int second = 0; second < 100 && !Cloud().isTalking; ++second) game.Frame({}, 1);
    EXPECT_FALSE(Cloud().isTalking);
    UI().CloseTopmost();
  }
  for (int second = 0; second < 200 && !Cloud().isTalking; ++second) game.Frame({}, 1);
  EXPECT_NE(Said(), "");
}

TEST_F(CloudTest, ARemarkOnAHomelessCreatureMayNameItTwiceInAnyLanguage) {
  auto& sentence = const_cast<LocalizationText&>(Tables()._LocalizationTextTable.at(Text::CreatureHomeless3));
  // The changed sentence uses the name twice in all languages, so both places must be filled, in
  // German with the article.
  for (auto& [language, text] : sentence.textDic) text = "{0}, {1}";
  const MonsterRef creature = MonsterData::CreateWithID(kHedgehog, &Meadow());
  creature->_homeless = true;
  for (const auto& [language, remark] :
       {std::pair{DeviceLanguage::English, "Hedgehog, Hedgehog"}, {DeviceLanguage::German, "Der Igel, Der Igel"}}) {
    Player::Instance()->SetLanguage(language);
    std::set<std::string> remarks;
    // A reaction replaces the words already shown, so no waiting is needed. Forty tries make it
    // very unlikely that one of the three remarks does not come up.
    for (int i = 0; i < 40; ++i) {
      Cloud().TalkWhenReaction(*creature);
      remarks.insert(Said());
    }
    EXPECT_THAT(remarks, testing::AllOf(testing::SizeIs(3), testing::Contains(remark)));
  }
}

}  // namespace
}  // namespace pallidora
