/*
 * Tests the framework beneath the screens: the loading screen, the back button, the panel cache,
 * queued messages and banners, and widgets built from markup. Most cases run in a game that is
 * already being played; the loading screen has a fixture of its own because it must be watched
 * before play begins. Time passes only when the harness runs frames, so the timed checks state
 * exactly how long they let the game run.
 */
#include "ui/framework/ui_manager.h"

#include <set>

#include "core/startup/game_controller.h"
#include "engine/templates/template_library.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/label.h"
#include "foundation/tables/table_manager.h"
#include "foundation/text/localize.h"
#include "foundation/text/text_ids.h"
#include "support/game_test.h"
#include "ui/framework/text_pop_up.h"
#include "ui/framework/ui_hint_label.h"
#include "ui/framework/ui_page_view.h"
#include "ui/framework/ui_text_type_effect.h"

namespace pallidora {
namespace {

class PanelFramework : public GameTest {
 protected:
  void SetUp() override { game.StartPlaying(); }

  static ControlState Tool() { return GameController::Instance()->CurrentControlState(); }
  // Lays markup over the rest of the interface.
  SceneObject& Show(TemplateNode node) {
    return Template(nodes.emplace_back(std::move(node))).Instantiate(Canvas::Main().Object());
  }

  // A deque leaves its elements in place as it grows, so nodes shown earlier stay valid until the
  // test ends.
  std::deque<TemplateNode> nodes;
};

// The screen that stands while the save loads.
class LoadingScreen : public GameTest {};

TEST_F(LoadingScreen, ShowsATipThenFadesOutInASecondAndGoesHalfASecondLater) {
  constexpr float kFrame = 0.01f;
  game.PrepareSave();
  game.Launch();
  game.RunUntil([] { return UI().isLoadingOpened(); });
  std::set<std::string> tips;
  // The tips have consecutive ids, so the first id missing from the table ends the list.
  for (int id = Text::FirstLoadingTip; Tables()._LocalizationTextTable.contains(id); ++id) {
    tips.insert(TableManager::ReplaceEnter(Localize(id)));
  }
  ASSERT_THAT(tips, testing::SizeIs(testing::Gt(1)));
  // Handles, because the screen is destroyed during the test; a handle then tests false.
  const Handle<SceneObject> screen = game.Find("loading");
  const Handle<SceneObject> tip = game.Find("loading/tipsText");
  EXPECT_THAT(tips, testing::Contains(game.TextOf("loading/tipsText")));

  game.RunUntil([] { return GameController::Instance()->IsInGameplay(); });
  // A twentieth of the alpha goes every twentieth of a second; the times lie between two steps.
  float time = 0;
  // By 0.125 s two steps of 0.05 are gone, which leaves 0.9; by 0.525 s ten, and by 0.925 s
  // eighteen.
  for (const auto& [until, alpha] : {std::pair{0.125f, 0.9f}, {0.525f, 0.5f}, {0.925f, 0.1f}}) {
    // std::exchange returns the previous time and stores the new one, so just the difference is
    // run: 0.125, then 0.4 twice.
    game.RunFor(until - std::exchange(time, until), kFrame);
    EXPECT_NEAR(tip->WorldAlpha(), alpha, 1e-4f) << until;
    EXPECT_TRUE(UI().isLoadingOpened()) << until;
  }
  // At 1.025 s the twentieth step is over and loading counts as closed, yet the object stands for
  // half a second more.
  game.RunFor(0.1f, kFrame);
  EXPECT_FALSE(UI().isLoadingOpened());
  EXPECT_TRUE(screen);
  game.RunFor(0.5f, kFrame);
  EXPECT_FALSE(screen);
}

TEST_F(PanelFramework, BackClosesThePopupThenThePanelThenQuits) {
  UI().Open(UITAG::Weather);
  ShowMessage("over the panel");
  EXPECT_EQ(Tool(), ControlState::ECS_CoverNormalUI);
  EXPECT_TRUE(game.IsShown("blurMask"));

  game.PressBack();
  EXPECT_FALSE(game.IsShown("TextPopUp"));
  EXPECT_TRUE(game.IsShown("Weather"));
  game.PressBack();
  EXPECT_EQ(Tool(), ControlState::ECS_None);
  EXPECT_FALSE(game.IsShown("blurMask"));
  EXPECT_FALSE(game.platform.device.IsQuitRequested());
  // With neither popup nor panel left to close, back asks to quit.
  game.PressBack();
  EXPECT_TRUE(game.platform.device.IsQuitRequested());
}

TEST_F(PanelFramework, BackClosesAPanelThatAnotherHadCoveredRatherThanQuit) {
  UI().Open(UITAG::Weather);
  UI().Open(UITAG::Achievement);
  // The first press closes the panel on top, the second the one that it had covered.
  game.PressBack();
  game.PressBack();
  EXPECT_FALSE(game.IsShown("Weather"));
  EXPECT_FALSE(game.platform.device.IsQuitRequested());
}

TEST_F(PanelFramework, TheCacheDropsTheLongestUnusedPanelButNeverOneThatIsShownOrHoldsASlot) {
  using enum UITAG;
  // Three panels that must stay: one opened, one merely made active, and one opened and then
  // hidden.
  UI().Open(Weather);
  UI().GetUIController(CombineGroundSelect).Object().SetActive(true);
  UI().Open(Rating).Object().SetActive(false);
  // Asking for Achievement a second time renews it, so Album is the longest unused when room is
  // needed.
  for (const UITAG tag : {Achievement, Album, IllustrationPanel, Xmas, Achievement, EventStore})
    UI().GetUIController(tag);

  EXPECT_FALSE(UI().Find(Album));
  for (const UITAG tag : {Weather, CombineGroundSelect, Rating, Achievement, IllustrationPanel, Xmas, EventStore}) {
    EXPECT_TRUE(UI().Find(tag)) << static_cast<int>(tag);
  }
  // Building Album again pushes out IllustrationPanel, now the longest unused. The calls to Find
  // above must not count as use, or Achievement would go instead.
  EXPECT_FALSE(UI().GetUIController(Album).IsShown());
  EXPECT_FALSE(UI().Find(IllustrationPanel));
}

TEST_F(PanelFramework, QueuedMessagesWaitForAFreeMapAndComeOneByOne) {
  UI().Open(UITAG::Weather);
  UI().PushMessage("first");
  UI().PushMessage("second");
  // Frames pass with the panel open to show that the messages are held back, not just slow to
  // come.
  game.Frames(3);
  EXPECT_FALSE(game.IsShown("TextPopUp"));

  game.Tap("Weather/close");
  EXPECT_EQ(game.TextOf("TextPopUp/content"), "first");
  EXPECT_FALSE(game.IsShown("noButton"));
  game.Tap("yesButton");
  EXPECT_EQ(game.TextOf("TextPopUp/content"), "second");
  game.TapScreen({5, 400});
  EXPECT_FALSE(game.IsShown("TextPopUp"));
}

TEST_F(PanelFramework, AnAnswerMayShowTheNextMessage) {
  // The answer shows a new message in the same popup while the old one is being dismissed, so that
  // dismissal must not take the new text with it.
  AskQuestion("sure?", Action::Unowned([] {
                UI().GetUIController<TextPopUp>(UITAG::TextPopUp).show("done", {}, {}, false, true, false);
              }));
  game.Tap("yesButton");
  game.TapScreen({5, 400});
  EXPECT_EQ(game.TextOf("TextPopUp/content"), "done");
}

TEST_F(PanelFramework, BannersFollowOneAnother) {
  // Both are queued at once and sampled at 2, 4 and 6 seconds: the first, the second, then none.
  UI().hintPanel->addEvent("first");
  UI().hintPanel->addEvent("second");
  game.RunFor(2);
  EXPECT_EQ(game.TextOf("banner/content"), "first");
  game.RunFor(2);
  EXPECT_EQ(game.TextOf("banner/content"), "second");
  game.RunFor(2);
  EXPECT_FALSE(game.IsShown("banner"));
}

TEST_F(PanelFramework, ThePageViewTurnsOnAQuickSwipeOrALongDrag) {
  TemplateNode node = TemplateLibrary::Current().Get("Widgets/PageView", {{"page", "600 200"}});
  node.children.push_back({.tag = "prototype", .attributes = {{"name", "page"}}, .children = {{.tag = "box"}}});
  UIPageView& view = Show(std::move(node)).Get<UIPageView>();
  view.SetMaxPage(3);
  game.Frame();

  // The drags build on one another. 60 units in 1.5 s is too short and slow to turn, but in 0.5 s
  // it is a swipe; 200 turns even when slow. Page 2 is the last of three, so a further swipe stays
  // there.
  const struct {
    float distance, seconds;
    int page;
  } kDrags[] = {{-60, 1.5f, 0}, {-60, 0.5f, 1}, {-200, 1.5f, 2}, {-200, 0.2f, 2}, {0, 0.1f, 2}, {60, 0.2f, 1}};
  for (const auto& drag : kDrags) {
    game.Drag({667, 330}, {667 + drag.distance, 330}, drag.seconds);
    game.RunFor(1);
    EXPECT_EQ(view.CurrentPage(), drag.page) << drag.distance << " in " << drag.seconds << " s";
    EXPECT_EQ(view.Page(drag.page).Position().x, 667);
  }
}

TEST_F(PanelFramework, TheTypewriterTypesWholeCharactersAndANewRunReplacesTheOld) {
  SceneObject& text = Show({.tag = "text", .attributes = {{"controller", "UITextTypeEffect"}}});
  text.Get<UITextTypeEffect>().StartType("an earlier story");
  game.RunFor(0.3f);
  // The characters take three, two and one bytes in UTF-8, so typing byte by byte would show
  // broken text. The earlier story is still being typed and must not mix in.
  text.Get<UITextTypeEffect>().StartType("雨ёb");
  EXPECT_EQ(text.Get<Label>().GetText(), "雨");
  game.RunFor(0.2f);
  EXPECT_EQ(text.Get<Label>().GetText(), "雨ё");
  game.RunFor(3);
  EXPECT_EQ(text.Get<Label>().GetText(), "雨ёb");
}

TEST_F(PanelFramework, TheNotchShiftDoesNotAddUp) {
  game.display.safeArea = {80, 0, 1254, 750};
  game.Frame();
  SceneObject& group = Show({.tag = "box", .attributes = {{"controller", "NotchAdjustment"}, {"left-shift", "true"}}});
  // Switching the group off and on applies the shift again. Added to the shifted position it would
  // give 160 instead of 80.
  group.SetActive(false);
  group.SetActive(true);
  EXPECT_EQ(group.LocalPosition().x, 80);
}

}  // namespace
}  // namespace pallidora
