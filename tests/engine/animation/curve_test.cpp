/*
 * Parses curves from text and samples them before, on, between and after their keys, under each of
 * three easings.
 */
#include "engine/animation/curve.h"

#include <gtest/gtest.h>

namespace pallidora {
namespace {

TEST(CurveTest, HoldsItsEndsAndEasesBetweenItsKeys) {
  struct Case {
    std::string_view keys;
    Ease ease;
    float time;
    float value;
  };
  // At 1.125 the curve is halfway from 1 down to 0.4, which gives 0.7. Smooth easing at 0.25 gives
  // 3 * 0.0625 - 2 * 0.015625 = 0.15625. Step holds the earlier key's value, so 1.5 still gives 1.
  const Case kCases[] = {
      {"7", Ease::Linear, -1, 7},
      {"7", Ease::Linear, 3, 7},
      {"0:0 1:10 1:20 3:40", Ease::Linear, -1, 0},
      {"0:0 1:10 1:20 3:40", Ease::Linear, 0, 0},
      {"0:0 1:10 1:20 3:40", Ease::Linear, 0.5f, 5},
      {"0:0 1:10 1:20 3:40", Ease::Linear, 1, 20},  // a key repeated at one time jumps there
      {"0:0 1:10 1:20 3:40", Ease::Linear, 2, 30},
      {"0:0 1:10 1:20 3:40", Ease::Linear, 3, 40},
      {"0:0 1:10 1:20 3:40", Ease::Linear, 9, 40},
      {"0:1 0.25:0.4 0.5:1 0.75:0.4 1:1 1.25:0.4 1.5:1", Ease::Linear, 1.125f, 0.7f},
      {"0:0 1:1 2:0", Ease::Smooth, 0.25f, 0.15625f},
      {"0:0 1:1 2:0", Ease::Step, 1.5f, 1},
  };
  for (const Case& c : kCases) {
    Curve curve{.ease = c.ease};
    ASSERT_TRUE(ParseValue(c.keys, curve)) << c.keys;
    EXPECT_FLOAT_EQ(curve.At(c.time), c.value) << c.keys << " at " << c.time;
  }
}

}  // namespace
}  // namespace pallidora
