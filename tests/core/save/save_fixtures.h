#pragma once

#include <string>

#include "core/save/base64.h"
#include "engine/base/files.h"
#include "support/headless_planet.h"

namespace pallidora {

inline std::filesystem::path SaveFixtureFolder() { return ProjectFolder() / "tests" / "core" / "save"; }

// The bytes of a game on the small world, as the first release saved it. The file never changes.
inline std::string FirstReleaseSave() {
  return DecodeBase64(ReadAsset(SaveFixtureFolder() / "first_release.save")).value();
}

inline void StoreSave(HeadlessPlanet& planet, std::string_view bytes) {
  planet.platform.preferences.SetString("Save", EncodeBase64(bytes));
  planet.platform.preferences.Flush();
}

}  // namespace pallidora
