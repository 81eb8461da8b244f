#pragma once

#include <optional>
#include <string>

#include "bake/rig.h"

namespace pallidora::bake {

// Which look of which species a drawing shows.
struct CreatureLook {
  // From "creatures/NNN_name" or "looks/NNN_name_K"; nothing for any other sprite path.
  static std::optional<CreatureLook> FromPath(const std::string& path);

  int species = 0;
  int look = 0;
};

// Adds the look's icon with its undiscovered and extinct forms.
void AddCreatureIcons(Sheet& sheet, CreatureLook look, const RasterisedRig& rig);

// Adds the look's DNA item icon: the creature, set into the group "creature" of the flask.
void AddDnaIcon(Sheet& sheet, CreatureLook look, const Drawing& creature, const Drawing& flask);

}  // namespace pallidora::bake
