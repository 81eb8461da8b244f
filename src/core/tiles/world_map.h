#pragma once

#include <string_view>

#include "engine/scene/scene_object.h"

namespace pallidora {

// Makes the object "WorldMap", with a TileGround below it for each line of `tilesCsv`, and hands its tiles to the
// player and its rivers to GlobalDefine. A tile's depth is its y. Throws DataError on a faulty line.
SceneObject& LoadWorldMap(std::string_view tilesCsv);

}  // namespace pallidora
