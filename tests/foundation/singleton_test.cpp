/*
 * Checks how a Singleton finds, makes and loses its instance within the life of a scene.
 */
#include "foundation/singleton.h"

#include <gtest/gtest.h>

#include "engine/base/log.h"

namespace pallidora {
namespace {

struct Manager : Singleton<Manager> {};

struct SingletonTest : testing::Test {
  ManualClock clock{kMinDateTime};
  // Optional, so that a test can end one scene and begin another on the same clock.
  std::optional<Scene> scene{std::in_place, clock, 1};
  LogRecorder log;
};

TEST_F(SingletonTest, TheOneInTheSceneIsFoundOnce) {
  Manager& placed = scene->Root().CreateChild("Placed").Add<Manager>();
  EXPECT_EQ(Manager::Instance(), &placed);
  EXPECT_EQ(Manager::Instance(), &placed);
  // One line for two calls: the second does not report a search again.
  EXPECT_EQ(log.lines, std::vector<std::string>{"[Singleton] Using instance already created: Placed"});
}

TEST_F(SingletonTest, AMissingOneIsMadeButADestroyedOneStaysGoneUntilTheNextRun) {
  EXPECT_TRUE(Manager::Instance()->Object().Name().starts_with("(singleton) "));
  Manager::Instance()->Object().Destroy();
  scene->Step(0);
  EXPECT_EQ(Manager::Instance(), nullptr);
  EXPECT_TRUE(log.Contains("already destroyed"));

  // The old scene is destroyed before the new one is built, which lifts the ban on making another.
  scene.emplace(clock, 1);
  EXPECT_NE(Manager::Instance(), nullptr);
}

}  // namespace

}  // namespace pallidora
