#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "engine/graphics/bitmap.h"

namespace pallidora {

class Image;
struct MonsterIllustrationData;

std::filesystem::path PhotoFolder();
// It holds JPEG data, whatever its name says.
std::filesystem::path PhotoFile(int species, int number);
// The last picture that belongs to no species.
std::filesystem::path LoosePhotoFile();

int FirstFreePhotoNumber(int species);
// The species' photos in the order taken. Saves from before the list was kept have only the files.
std::vector<int> PhotoNumbersOf(const MonsterIllustrationData& species);

// Replaces the file as a whole or not at all.
[[nodiscard]] bool WritePhoto(const std::filesystem::path& file, std::span<const std::uint8_t> data);
// Writes, lists and makes it the cover; nothing changes when it cannot be written.
void AddPhoto(MonsterIllustrationData& species, std::span<const std::uint8_t> data);
void DeletePhoto(MonsterIllustrationData& species, int number);

// Nothing when the file is missing or damaged.
std::optional<Bitmap> ReadPhoto(const std::filesystem::path& file);
// Without a photo the image is emptied and switched off.
void ShowPhoto(Image& image, const std::optional<Bitmap>& photo);

}  // namespace pallidora
