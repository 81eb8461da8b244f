/*
 * Drives the map camera with drags, pinches and direct calls, then looks at its position and size.
 * Most tests act, let the view come to rest over fifty frames, and compare. While a finger is down
 * the camera may pass its limits, so checks before and after the rest expect different values.
 */
#include "engine/world/camera.h"
#include "map/camera/move_camera.h"
#include "support/map_test.h"
#include "ui/framework/ui_manager.h"

namespace pallidora {
namespace {

class CameraTest : public MapTest {
 protected:
  static MoveCamera& Controller() { return *MoveCamera::Instance(); }
  static Vec2 Centre() { return Camera::Main().Position(); }
  static float Size() { return Camera::Main().size; }
  void Rest() { game.Frames(50); }
};

TEST_F(CameraTest, TheMapFollowsAFingerUnlessTheInterfaceHasIt) {
  // The point of the map under the finger at the start must end up within a pixel of where the
  // finger lets go.
  const Vec2 grabbed = Camera::Main().ScreenToWorld(kScreenCentre);
  const Vec2 dropped = kScreenCentre + Vec2{200, -120};
  game.Drag(kScreenCentre, dropped);
  Rest();
  EXPECT_LT(glm::distance(Camera::Main().WorldToScreen(grabbed), dropped), 1);

  const Vec2 before = Centre();
  UI().Open(UITAG::Weather);
  game.Drag(kScreenCentre, dropped);
  Rest();
  EXPECT_EQ(Centre(), before);

  Controller().CameraFocus(Tile(14, 7).Object(), 3.4f, 0.5f);
  Rest();
  EXPECT_EQ(Centre(), PlaceOf(Tile(14, 7)));
  EXPECT_EQ(Size(), 3.4f);
  EXPECT_FALSE(Controller().isFocus());
}

TEST_F(CameraTest, APinchOvershootsTheZoomOfItsGraphicsLevelAndEasesBack) {
  // In each case the size under the fingers may pass the resting limit by 3, as 8 against 5.
  for (const auto& [level, touching, resting] :
       {std::tuple{GraphicLevel::Low, 8, 5}, {GraphicLevel::Medium, 9, 6}, {GraphicLevel::High, 11, 8}}) {
    Player::Data().graphicLevel = level;
    // Less their movement, the fingers were 410 pixels apart; now they are 10 apart, a strong zoom
    // out in one frame.
    game.Frame({.touches = {{0, TouchPhase::Moved, kScreenCentre, {200, 0}},
                            {1, TouchPhase::Moved, kScreenCentre + Vec2{10, 0}, {-200, 0}}}});
    EXPECT_EQ(Controller().targetSize, touching);
    Rest();
    EXPECT_EQ(Size(), resting);
  }
  game.Pinch(kScreenCentre, 20, 600);
  Rest();
  EXPECT_EQ(Size(), 2);
}

TEST_F(CameraTest, FingersOnOnePointLeaveTheZoomAlone) {
  // A distance of zero at the start, the end or both gives no usable ratio, so the size must stay
  // 4.
  for (const auto& [from, to] : {std::pair{0.f, 0.f}, {80.f, 0.f}, {0.f, 80.f}}) {
    game.Pinch(kScreenCentre, from, to, GameHarness::kFrameSeconds);
    Rest();
    EXPECT_EQ(Size(), 4) << from << " to " << to;
  }
}

TEST_F(CameraTest, EveryTileCanBeBroughtToTheMiddleAndTheEdgeSpringsBack) {
  for (const TileGround* tile : Player::Instance()->GetAllTileGround()) {
    // The limits of the view must not push the target off a tile's centre, even at the border of
    // the map.
    game.LookAt(PlaceOf(*tile), 2);
    ASSERT_EQ(Controller().targetPosition, PlaceOf(*tile));
  }
  // A place far outside the map, so the camera comes to rest at its left limit.
  game.LookAt({-50, 10}, 4);
  Rest();
  const float edge = Centre().x;
  game.Drag({300, 375}, {1000, 375}, 1);
  EXPECT_LT(Centre().x, edge - 1);
  EXPECT_GT(Centre().x, edge - 4);
  Rest();
  EXPECT_EQ(Centre().x, edge);
}

TEST_F(CameraTest, AViewWiderThanTheMapComesToRestOverItsMiddle) {
  game.Resize({2400, 400});
  game.LookAt({0, 10}, 8);
  Rest();
  const Vec2 resting = Centre();
  // An odd number of frames also reveals a view that jumps between two places from one frame to
  // the next.
  game.Frames(7);
  EXPECT_EQ(Centre(), resting);
  EXPECT_NEAR(resting.x, 31, 2);
}

TEST_F(CameraTest, AFollowedObjectIsLetGoWhenDraggedFarOffAndAPointKeepsTheZoom) {
  Controller().CameraFocus(Meadow().Object(), true);
  // The two drags add up: 420 pixels keep the focus, and 40 more release it.
  game.Drag(kScreenCentre, kScreenCentre - Vec2{420, 0});
  EXPECT_TRUE(Controller().isFocus());
  game.Drag(kScreenCentre, kScreenCentre - Vec2{40, 0});
  EXPECT_FALSE(Controller().isFocus());

  // The 7 passed with the point does not become the size, which stays 4.
  Controller().CameraFocus(Vec2{20, 12}, 7, 1.5f);
  Rest();
  EXPECT_EQ(Centre(), Vec2(20, 12));
  EXPECT_EQ(Size(), 4);
}

TEST_F(CameraTest, AShakeDiesAwayAndLeavesTheViewWhereItWas) {
  const Vec2 before = Centre();
  Controller().ShakeCamera(0.2f, 2, true);
  game.Frames(10);
  // A second shake soon after the first must not take the shaken position for the one to return
  // to.
  Controller().ShakeCamera(0.2f, 2, true);
  EXPECT_THAT(glm::distance(Centre(), before), testing::AllOf(testing::Gt(0.01f), testing::Lt(1)));
  game.RunFor(7, 0.05f);
  EXPECT_EQ(Centre(), before);
}

}  // namespace
}  // namespace pallidora
