#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "engine/input/input_frame.h"

namespace pallidora {

// Turns presses, moves and releases, which come at any pace, into one list of touches a frame. A finger shows one
// phase a frame, so what would hide a phase waits for the next: the quickest click still begins before it ends.
class FingerTracker {
 public:
  // Any number that tells this finger from the others that are down.
  using Key = std::int64_t;

  void Press(Key key, Vec2 position) { waiting.push_back({key, TouchPhase::Began, position}); }
  void Move(Key key, Vec2 position) { waiting.push_back({key, TouchPhase::Moved, position}); }
  void Release(Key key, Vec2 position) { waiting.push_back({key, TouchPhase::Ended, position}); }
  // Lifts every finger where it is, for when the releases are not going to arrive.
  void ReleaseAll();

  std::vector<Touch> NextFrame();

 private:
  struct Report {
    Key key;
    TouchPhase phase;
    Vec2 position;
  };
  struct Finger {
    Key key;
    Touch touch;
  };

  // False when the report has to wait for the next frame.
  bool Apply(const Report& report);
  int UnusedNumber() const;

  std::deque<Report> waiting;
  std::vector<Finger> fingers;
};

}  // namespace pallidora
