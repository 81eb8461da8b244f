#pragma once

#include <gmock/gmock.h>

#include "support/game_harness.h"

namespace pallidora {

// A test of the whole game. It fails on any error in the log; one that expects an error clears `game.errors.lines`.
class GameTest : public testing::Test {
 protected:
  void TearDown() override { EXPECT_THAT(game.errors.lines, testing::IsEmpty()); }

  GameHarness game;
};

}  // namespace pallidora
