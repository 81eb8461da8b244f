/*
 * Runs single physics steps on bodies that all start at the origin, so that they overlap, and
 * checks which of them move. The tests compare positions before and after a push and never ask for
 * a direction or distance.
 */
#include "engine/world/body.h"

#include <gtest/gtest.h>

#include "engine/scene/scene.h"

namespace pallidora {
namespace {

class BodyTest : public testing::Test {
 protected:
  Body& Place(const char* name, bool fixed) {
    Body& body = scene.Root().CreateChild(name).Add<Body>();
    body.SetFixed(fixed);
    return body;
  }
  void Push() {
    scene.BeginFrame(0.02f);
    Body::PushApart(0.02f);
    scene.Update();
    scene.EndFrame();
  }
  static Vec2 Place(const Body& body) { return Vec2{body.Object().Position()}; }

  // Declared before the scene, which is built with it and is destroyed first.
  ManualClock clock{MakeDateTime(2027, 1, 1)};
  Scene scene{clock, 1};
};

TEST_F(BodyTest, OnlyBodiesThatAreNotFixedAreEverPushed) {
  Body& fixed = Place("fixed", true);
  Body& other = Place("other", true);
  Body& loose = Place("loose", false);
  Push();
  EXPECT_EQ(Place(fixed), Vec2(0, 0));
  EXPECT_EQ(Place(other), Vec2(0, 0));
  const Vec2 pushed = Place(loose);
  EXPECT_GT(glm::length(pushed), 0.f);

  loose.SetFixed(true);
  Push();
  EXPECT_EQ(Place(loose), pushed);

  // One that is switched off and on, or fixed while off, counts as it is when it comes back.
  other.SetEnabled(false);
  // Changed while the body is disabled, so the new value has to be picked up when it is enabled
  // again.
  other.SetFixed(false);
  other.SetEnabled(true);
  fixed.SetEnabled(false);
  fixed.SetEnabled(true);
  Push();
  EXPECT_EQ(Place(fixed), Vec2(0, 0));
  EXPECT_GT(glm::length(Place(other)), 0.f);
}

}  // namespace
}  // namespace pallidora
