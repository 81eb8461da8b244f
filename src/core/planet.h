#pragma once

#include <string>
#include <string_view>

#include "foundation/tables/table_manager.h"

namespace pallidora {

std::string ShippedTiles();

// Puts the rules of one run into the current scene: tables, player, map, bag and start-up. The game starts with the
// first frame, so presenters and listeners can be attached until then. Throws DataError on faulty content.
void AssemblePlanet(TableSource tables = ShippedTables(), std::string_view tilesCsv = ShippedTiles());

}  // namespace pallidora
