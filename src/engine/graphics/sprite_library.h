#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/per_run.h"
#include "engine/graphics/bitmap.h"
#include "engine/graphics/sprite.h"

namespace pallidora {

// Every baked drawing, by resource path. Only the index is read up front: a sprite's pixels are fetched when it is
// drawn, at the size it is drawn at, so the library needs no GL context and no warming.
class SpriteLibrary : public PerRun<SpriteLibrary> {
 public:
  // Reads the sprite index in the bake's output folder. Throws DataError when it is missing or malformed.
  explicit SpriteLibrary(const std::filesystem::path& bakedFolder);

  // A sprite of a picture made at run time, such as a photo, sized in pixels and with its pivot in the centre.
  static SpriteRef FromBitmap(const Bitmap& bitmap);

  // Empty when the path holds no sprite.
  SpriteRef Find(std::string_view path) const;
  // Empty when the drawing is missing or was not baked part by part.
  RigRef FindRig(std::string_view path) const;
  // The untrimmed drawing at its baked resolution.
  std::optional<Bitmap> LoadBitmap(std::string_view path) const;
  // The paths of all sprites, sorted.
  std::vector<std::string> Paths() const;

 private:
  std::map<std::string, SpriteRef, std::less<>> sprites;
  std::map<std::string, std::shared_ptr<Rig>, std::less<>> rigs;
};

}  // namespace pallidora
