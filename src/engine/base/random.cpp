#include "engine/base/random.h"

namespace pallidora {

// The standard distributions differ from one library to the next, so the generator's bits are scaled by hand.
float Random::Value() { return static_cast<float>(Current().generator() >> 8) * 0x1p-24f; }

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

int Random::Between(int min, int max) {
  if (max <= min) return min;
  const std::uint64_t count = std::int64_t{max} - min + 1;
  return static_cast<int>(min + static_cast<std::int64_t>(Current().generator() * count >> 32));
}

}  // namespace pallidora
