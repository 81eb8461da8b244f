#pragma once

#include "core/save/save_data.h"

namespace pallidora {

// Drops or clamps each value that the tables or the map lack, or that no game could have reached, and logs it.
// True when there was any. The save must have a player.
bool RepairSave(SaveData& save);

}  // namespace pallidora
