#pragma once

#include <string>

#include "core/save/save_data.h"

namespace pallidora {

class Player;

// Keeps the save, as Base64 text, in the preference store.
class SaveSystem {
 public:
  // Refused outside gameplay.
  static void save(Player& p);
  static bool IsRecorded();
  static std::string LocalText();
  // Throws SaveFormatError when the text does not decode or has no player.
  static SaveData load(const std::string& text);

  // Whether `load` takes the text. One that it does not is kept in a file, and the player is told at once.
  static bool CheckReadable(const std::string& text);
  // Keeps a damaged save out of harm's way, and says where.
  static std::string KeepCopy(const std::string& text);
};

}  // namespace pallidora
