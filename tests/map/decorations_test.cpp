/*
 * Plays the life of a map decoration through button taps, presses and drags: put down, confirmed,
 * cancelled, recycled, moved, kept over a restart and worn out. The checks set the bag, the saved
 * decorations and the views on the map against each other. The helpers run in order: PutDown or
 * PickUp opens an arrangement, DragAway may shift it, and Press closes it.
 */
#include "engine/input/collider.h"
#include "engine/world/camera.h"
#include "map/decorations/decoration_view_manager.h"
#include "support/map_test.h"

namespace pallidora {
namespace {

constexpr int kBench = 301;
constexpr int kSandcastle = 306;  // lasts 14 days
constexpr Vec2 kGrip{0, 0.3f};
constexpr Vec2 kDrag{200, -80};

class Decorations : public MapTest {
 protected:
  static DecorationViewManager& Manager() { return *DecorationViewManager::Instance(); }
  static auto& Saved() { return Player::Data().Decorations; }
  // Reads the key of the first saved decoration, so one must be saved already. ShownPlace finds
  // the view by that same key, which lets a test tell a view that was dragged from a place that
  // was stored.
  static Vec2 SavedPlace() { return {Saved().begin()->first->x, Saved().begin()->first->y}; }
  static Vec2 ShownPlace() { return Manager().ViewOf(Saved().begin()->first)->Position(); }
  static int ViewCount() { return std::ssize(Manager().Object().AllInChildren<Collider>()); }

  void PutDown(int item) {
    Manager().OnDrawDecoration(item);
    game.Tap("yesButton");
    game.Settle();
    TapTile(Meadow());
  }
  void Press(std::string_view button) {
    game.Tap(fmt::format("ButtonGroup/{}", button));
    game.Settle();
    EXPECT_EQ(Mode(), ControlState::ECS_None);
    EXPECT_TRUE(game.IsShown("menu"));
  }
  void Place(int item) {
    Give(item);
    PutDown(item);
    Press("confirm");
  }
  void PickUp() {
    game.TapWorld(ShownPlace() + kGrip, 1.4f);
    game.Settle();
    ASSERT_EQ(Mode(), ControlState::ECS_DecorationEdit);
  }
  void DragAway() {
    const Vec2 from = Camera::Main().WorldToScreen(ShownPlace() + kGrip);
    game.Drag(from, from + kDrag);
    game.Settle();
  }
};

TEST_F(Decorations, OnlyAConfirmedOneLeavesTheBagAndItIsThereAfterARestart) {
  Give(kBench);
  // The item is given once, so the second round also relies on the first way out having left it in
  // the bag.
  for (const char* wayOut : {"cancel", "recycle"}) {
    PutDown(kBench);
    EXPECT_EQ(ViewCount(), 1);
    Press(wayOut);
    EXPECT_EQ(ViewCount(), 0);
    EXPECT_EQ(InBag(kBench), 1);
  }
  PutDown(kBench);
  Press("confirm");
  EXPECT_EQ(InBag(kBench), 0);

  game.Restart(std::chrono::days{1});
  ASSERT_EQ(ViewCount(), 1);
  EXPECT_LT(glm::distance(ShownPlace(), PlaceOf(Meadow())), 0.02f);
}

TEST_F(Decorations, TheRainButtonLeadsOutBeforeOneIsPutDown) {
  Give(kBench);
  Manager().OnDrawDecoration(kBench);
  game.Tap("yesButton");
  game.Tap("rain");
  game.Settle();
  EXPECT_FALSE(Manager().IsArranging());
  TapTile(Meadow());
  EXPECT_EQ(ViewCount(), 0);
}

TEST_F(Decorations, ALongPressPicksOneUpToBeMovedLeftOrPutBack) {
  Place(kBench);
  const Vec2 home = SavedPlace();
  // Two presses of 0.8 s do not open the editing that one of 1.4 s does, neither singly nor added
  // up.
  for (int i = 0; i < 2; ++i) game.TapWorld(home + kGrip, 0.8f);
  EXPECT_EQ(Mode(), ControlState::ECS_None);

  PickUp();
  const Vec3 camera = Camera::Main().Position();
  DragAway();
  EXPECT_GT(ShownPlace().x, home.x + 1);
  EXPECT_EQ(Camera::Main().Position(), camera);
  Press("cancel");
  EXPECT_EQ(ShownPlace(), home);

  PickUp();
  DragAway();
  Press("confirm");
  ASSERT_EQ(ViewCount(), 1);
  EXPECT_GT(SavedPlace().x, home.x + 1);
  EXPECT_EQ(ShownPlace(), SavedPlace());

  PickUp();
  Press("recycle");
  EXPECT_EQ(InBag(kBench), 1);
  EXPECT_TRUE(Saved().empty());
  EXPECT_EQ(ViewCount(), 0);
}

TEST_F(Decorations, AWornOutOneIsClearedByATapAndPaysOnce) {
  Place(kSandcastle);
  const auto tapTwiceAfter = [&](Duration age) {
    Saved()[Saved().begin()->first].CreateTime = Now() - age;
    Manager().ForceUpdate(Saved().begin()->first);
    game.Frames(2);
    // Read before the taps, because the first of them may remove the saved entry that ShownPlace
    // looks up.
    const Vec2 place = ShownPlace() + kGrip;
    for (int i = 0; i < 2; ++i) game.TapWorld(place);
    game.RunFor(1);
  };
  const int diamonds = Player::Data().GameCoin;
  Player::Data().SetEnergy(0);
  tapTwiceAfter(std::chrono::days{14} - std::chrono::minutes{1});
  ASSERT_EQ(Saved().size(), 1u);
  tapTwiceAfter(std::chrono::days{14} + std::chrono::minutes{1});
  EXPECT_TRUE(Saved().empty());
  EXPECT_EQ(ViewCount(), 0);
  // Either reward counts as one: a diamond gives 1 + 0 and 5000 energy gives 0 + 1, while energy
  // below 5000 is cut off by the cast. Paying for the second tap as well would make 2.
  EXPECT_EQ(Player::Data().GameCoin - diamonds + static_cast<int>(Player::Data().Energy() / 5000), 1);
}

}  // namespace
}  // namespace pallidora
