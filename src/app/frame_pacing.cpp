#include "app/frame_pacing.h"

#include <utility>

namespace pallidora {
namespace {

constexpr Duration kShortestStay = std::chrono::seconds{30};

}  // namespace

FramePacing::Step FramePacing::Next(float measured) {
  const DateTime before = std::exchange(last, wall.Now());
  // A stalled frame stands for all of its time, or the planet would fall behind. What moves on screen takes a
  // shorter step of its own (AnimationTime), so that it does not leap.
  return {.seconds = measured, .isStay = last - before > kShortestStay};
}

}  // namespace pallidora
