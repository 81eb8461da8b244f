#pragma once

#include <string>
#include <vector>

#include "support/game_harness.h"

namespace pallidora {

struct ContactSheetEntry {
  std::string label;
  std::string spritePath;
};

// Every whole drawing in these folders, labelled with its name.
std::vector<ContactSheetEntry> DrawingsIn(std::initializer_list<std::string_view> folders);

// Covers the running game with the pictures, in a window large enough for them all.
void ShowContactSheet(GameHarness& game, const std::vector<ContactSheetEntry>& entries);

}  // namespace pallidora
