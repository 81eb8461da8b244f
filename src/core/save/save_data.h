#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/encyclopaedia/monster_illustration_data.h"
#include "core/player/player_data.h"
#include "core/tiles/tile_ground_data.h"
#include "core/visitors/event_manager.h"

namespace pallidora {

// A stored text is no save. The message says why.
class SaveFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The whole state of a game.
struct SaveData {
  // The preference key of the local save.
  static constexpr const char* savePrefix = "Save";

  std::optional<PlayerData> playerData;
  std::vector<TileGroundData> tileGroundDatas;
  std::optional<EventManager> eventManager;
  Encyclopaedia monsterIllustration;
};

// To and from the Protocol Buffers wire format. Decoding throws SaveFormatError.
std::string EncodeSave(const SaveData& save);
SaveData DecodeSave(std::string_view bytes);

}  // namespace pallidora
