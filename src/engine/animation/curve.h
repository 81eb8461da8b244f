#pragma once

#include <string_view>
#include <vector>

namespace pallidora {

enum class Ease {
  Smooth,  // slow at both ends
  Linear,
  In,
  Out,
  Back,  // overshoots, then settles
  Step,  // holds the earlier value until the next key
};

float ApplyEase(Ease ease, float t);

// A value over time, eased from each key to the next.
struct Curve {
  struct Key {
    float time;
    float value;
  };

  float At(float time) const;

  std::vector<Key> keys;
  Ease ease = Ease::Smooth;
};

// "time:value time:value", with rising times; a lone value is a constant.
bool ParseValue(std::string_view text, Curve& curve);

}  // namespace pallidora
