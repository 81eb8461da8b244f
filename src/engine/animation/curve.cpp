/*
 * Parses keyed curves and evaluates them. `At` finds the keys on either side of a time and lets
 * ApplyEase shape the way between them; it needs at least one key and times that do not fall,
 * which ParseValue sees to.
 */
#include "engine/animation/curve.h"

#include <algorithm>

#include "engine/templates/attribute_values.h"

namespace pallidora {

float ApplyEase(Ease ease, float t) {
  constexpr float kOvershoot = 1.70158f;
  const float rest = 1 - t;
  switch (ease) {
    case Ease::Smooth:
      return t * t * (3 - 2 * t);
    case Ease::Linear:
      return t;
    case Ease::In:
      return t * t;
    case Ease::Out:
      return 1 - rest * rest * rest;
    case Ease::Back:
      // Runs from 0 to 1 but passes 1 on the way: at t = 0.5 it is about 1.09.
      return 1 - (kOvershoot + 1) * rest * rest * rest + kOvershoot * rest * rest;
    case Ease::Step:
      return t < 1 ? 0 : 1;
  }
  return t;
}

float Curve::At(float time) const {
  const Key* first = keys.data();
  const Key* last = first + keys.size() - 1;
  if (time <= first->time) return first->value;
  if (time >= last->time) return last->value;
  // The first key after `time`, and the one before it.
  const Key* later = std::upper_bound(first + 1, last, time, [](float t, const Key& key) { return t < key.time; });
  // The time now lies strictly inside the curve, and `later` is beyond it, so the division below
  // cannot be by zero.
  const Key* earlier = later - 1;
  const float t = ApplyEase(ease, (time - earlier->time) / (later->time - earlier->time));
  return earlier->value + (later->value - earlier->value) * t;
}

bool ParseValue(std::string_view text, Curve& curve) {
  curve.keys.clear();
  for (std::string_view word : SplitWords(text)) {
    const std::vector<std::string_view> halves = SplitWords(word, ':');
    // A word without a colon keeps time 0.
    Curve::Key key{0, 0};
    if (halves.empty() || halves.size() > 2 || !ParseValue(halves.back(), key.value)) return false;
    if (halves.size() == 2 && !ParseValue(halves.front(), key.time)) return false;
    // Equal times pass, and make a sudden jump.
    if (!curve.keys.empty() && key.time < curve.keys.back().time) return false;
    curve.keys.push_back(key);
  }
  return !curve.keys.empty();
}

}  // namespace pallidora
