#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

#include "bench/measuring.h"

namespace pallidora {
namespace {

// Of a hundred samples, the 99th percentile is the second largest, not the largest.
TEST(BenchMeasuring, APercentileIsTheSampleAtItsRankFromTheSmallest) {
  struct Case {
    int count;
    double share;
    double expected;
  };
  for (const Case& test : {Case{100, 0.99, 99}, Case{100, 0.5, 50}, Case{100, 1, 100}, Case{100, 0, 1},
                           Case{500, 0.99, 495}, Case{9, 0.5, 5}, Case{3, 0.5, 2}, Case{1, 0.99, 1}}) {
    std::vector<double> samples(test.count);
    std::iota(samples.begin(), samples.end(), 1.0);
    std::ranges::shuffle(samples, std::mt19937(7));
    EXPECT_EQ(Percentile(samples, test.share), test.expected) << test.share << " of " << test.count;
  }
}

}  // namespace
}  // namespace pallidora
