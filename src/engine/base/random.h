#pragma once

#include <iterator>
#include <random>

#include "engine/base/per_run.h"

namespace pallidora {

// The one source of chance in a run: the same seed gives the same game.
class Random : public PerRun<Random> {
 public:
  explicit Random(std::uint32_t seed) : generator(seed) {}

  // From 0 up to, but not including, 1.
  static float Value();
  static float Range(float min, float max);
  // A whole number from `min` to `max`, both included; `min` when `max` is not above it.
  static int Between(int min, int max);
  static bool Chance(float probability) { return Value() < probability; }
  // `items` must not be empty.
  static decltype(auto) Pick(auto&& items) { return items[Between(0, static_cast<int>(std::size(items)) - 1)]; }

 private:
  std::mt19937 generator;
};

}  // namespace pallidora
