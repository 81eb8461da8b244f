#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "support/game_harness.h"

namespace pallidora {

// A believable state of the running game. The gallery takes its picture as <name>.png, and a test checks its interface
// in every language and at several sizes. A panel's first staging is named after its tag, further ones "Tag-what".
struct Staging {
  // Sorted by name.
  static const std::vector<Staging>& All();

  std::string name;
  // Starts the game and brings it there. The language and the window size are set already.
  std::function<void(GameHarness&)> stage;
  // A picture of the map or a contact sheet, which has no interface to check.
  bool isPictureOnly = false;
};

// A constant of this type adds stagings to the list.
struct Stagings {
  Stagings(std::initializer_list<Staging> stagings);
};

// The planet behind the panels. The gallery grows one; the test saves the time.
extern std::function<void()> shapeBackgroundPlanet;

// Starts playing, as one who has played for a while and has some diamonds and energy. `shape` adds to that save.
void StartStaged(GameHarness& game, const std::function<void()>& shape = {});

}  // namespace pallidora
