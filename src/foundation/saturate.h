#pragma once

#include <algorithm>
#include <limits>

namespace pallidora {

// Drops the fraction, and stops at the ends of int instead of overflowing. Not-a-number gives 0.
constexpr int SaturateToInt(double value) {
  using Limits = std::numeric_limits<int>;
  return value == value ? static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max())) : 0;
}

constexpr void AddSaturating(int& total, double amount) { total = SaturateToInt(total + amount); }

}  // namespace pallidora
