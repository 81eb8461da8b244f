#pragma once

#include <filesystem>

#include "engine/graphics/bitmap.h"

namespace pallidora {

// The frame with the photo behind its transparent window.
Bitmap FramePhoto(Bitmap frame, const Bitmap& photo);

// Each is false, and shares nothing, when the picture could not be written.
[[nodiscard]] bool ShareFramedPicture(const Bitmap& picture);
[[nodiscard]] bool ShareIfWritten(const std::filesystem::path& file, bool isWritten);

}  // namespace pallidora
