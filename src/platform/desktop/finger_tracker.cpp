/*
 * Queues reports as they come and works them off in order once a frame. NextFrame forgets the
 * fingers that ended, resets the rest, then applies reports until one has to wait; those behind it
 * wait too, so their order holds.
 */
#include "platform/desktop/finger_tracker.h"

#include <algorithm>

namespace pallidora {

void FingerTracker::ReleaseAll() {
  // Presses still in the queue are dropped and never begin.
  waiting.clear();
  for (const Finger& finger : fingers) Release(finger.key, finger.touch.position);
}

std::vector<Touch> FingerTracker::NextFrame() {
  std::erase_if(fingers, [](const Finger& finger) { return finger.touch.phase == TouchPhase::Ended; });
  for (Finger& finger : fingers) {
    finger.touch.phase = TouchPhase::Stationary;
    finger.touch.movement = {0, 0};
  }
  while (!waiting.empty() && Apply(waiting.front())) waiting.pop_front();

  std::vector<Touch> touches;
  for (const Finger& finger : fingers) touches.push_back(finger.touch);
  return touches;
}

bool FingerTracker::Apply(const Report& report) {
  const auto finger = std::ranges::find(fingers, report.key, &Finger::key);
  if (report.phase == TouchPhase::Began) {
    // A second press of a finger that is down is swallowed. If the finger ended in this frame, the
    // press waits until NextFrame has removed it.
    if (finger != fingers.end()) return finger->touch.phase != TouchPhase::Ended;
    fingers.push_back({report.key, {.finger = UnusedNumber(), .position = report.position}});
    return true;
  }
  if (finger == fingers.end() || finger->touch.phase == TouchPhase::Ended) return true;

  Touch& touch = finger->touch;
  if (report.phase == TouchPhase::Moved && report.position == touch.position) return true;
  // Moves add up within a frame: from x 10 to 12 to 15 gives a movement of 5. An end after a move
  // waits for the next frame.
  if (touch.phase != TouchPhase::Stationary && touch.phase != report.phase) return false;
  touch.phase = report.phase;
  touch.movement += report.position - touch.position;
  touch.position = report.position;
  return true;
}

// The lowest free number: with 0 and 2 in use, the next finger gets 1.
int FingerTracker::UnusedNumber() const {
  int number = 0;
  while (std::ranges::any_of(fingers, [&](const Finger& finger) { return finger.touch.finger == number; })) ++number;
  return number;
}

}  // namespace pallidora
