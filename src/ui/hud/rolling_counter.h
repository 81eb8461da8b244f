#pragma once

#include <cmath>

namespace pallidora {

// A shown number that counts to its target in about a second. A small difference takes a single step.
template <typename Number>
class RollingCounter {
 public:
  Number Current() const { return current; }

  void SetTarget(Number value) {
    target = value;
    sinceStep = 0;
    const bool isNear = std::abs(target - current) < kSteps;
    if (isNear) current = target;
    stepsLeft = isNear ? 1 : kSteps;
    perStep = (target - current) / kSteps;
  }

  // True when it has taken a step.
  bool Advance(float seconds) {
    if (stepsLeft == 0) return false;
    sinceStep += seconds;
    if (sinceStep <= kStepSeconds) return false;
    sinceStep -= kStepSeconds;
    current = --stepsLeft == 0 ? target : current + perStep;
    return true;
  }

 private:
  static constexpr int kSteps = 20;
  static constexpr float kStepSeconds = 0.05f;

  Number target = 0;
  Number current = 0;
  Number perStep = 0;
  int stepsLeft = 0;
  float sinceStep = 0;
};

}  // namespace pallidora
