#include "engine/scene/sequence.h"

#include <algorithm>

namespace pallidora {
namespace {

// A wait that ended late shortens the next one, so that many short waits add up to the right time; but no more
// than this, so that a stalled frame does not make a sequence race.
constexpr float kMostLateness = 1.f / 30;
constexpr float kRoundingSlack = 1e-4f;

}  // namespace

std::suspend_always Sequence::promise_type::await_transform(Seconds wait) {
  wakesAt = Moment::Update;
  secondsLeft = std::max(secondsLeft, -kMostLateness) + wait.duration;
  return {};
}

std::suspend_always Sequence::promise_type::await_transform(NextFrame) {
  wakesAt = Moment::Update;
  secondsLeft = 0;
  return {};
}

std::suspend_always Sequence::promise_type::await_transform(EndOfFrame) {
  wakesAt = Moment::EndOfFrame;
  secondsLeft = 0;
  return {};
}

std::suspend_always Sequence::promise_type::await_transform(Sequence sequence) {
  inner = std::make_unique<Sequence>(std::move(sequence));
  secondsLeft = 0;
  return {};
}

Sequence::~Sequence() {
  if (coroutine) coroutine.destroy();
}

void Sequence::Resume() {
  promise_type& state = coroutine.promise();
  do {
    state.inner.reset();
    coroutine.resume();
    if (state.failure) std::rethrow_exception(state.failure);
    if (state.inner) state.inner->Resume();
  } while (state.inner && state.inner->IsDone());
}

void Sequence::Advance(Moment moment, float seconds) {
  promise_type& state = coroutine.promise();
  if (state.inner) {
    state.inner->Advance(moment, seconds);
    if (state.inner->IsDone()) Resume();
  } else if (moment == state.wakesAt) {
    if (state.secondsLeft > 0) state.secondsLeft -= seconds;
    if (state.secondsLeft <= kRoundingSlack) Resume();
  }
}

}  // namespace pallidora
