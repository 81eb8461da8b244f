/*
 * Keeps photos as numbered files in one private folder, alongside a list of numbers and a cover
 * index in each species' record. Adding writes the file before touching the record, while deleting
 * clears the list entry before removing the file. Reading and showing pass an optional bitmap, so
 * a failed read ends as a hidden image.
 */
#include "services/photo/photo_files.h"

#include <algorithm>
#include <charconv>

#include "core/encyclopaedia/monster_illustration_data.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/graphics/sprite_library.h"
#include "engine/widgets/image.h"
#include "platform/platform.h"

namespace pallidora {
namespace {

// A list entry comes from the save, so it may be anything.
std::optional<int> ParsePhotoNumber(std::string_view entry) {
  int number = 0;
  const auto [end, error] = std::from_chars(entry.begin(), entry.end(), number);
  // The whole entry must be a number: "12" gives 12, "12a" stops at the a, and an empty entry is
  // an error. from_chars accepts a minus sign, so that is refused separately.
  if (error != std::errc{} || end != entry.end() || entry.starts_with('-')) return std::nullopt;
  return number;
}

}  // namespace

std::filesystem::path PhotoFolder() { return Platform::Current().GetDevice().PrivateStoragePath() / "SnapShot"; }

std::filesystem::path PhotoFile(int species, int number) {
  return PhotoFolder() / fmt::format("{}_{}.png", species, number);
}

std::filesystem::path LoosePhotoFile() { return PhotoFolder() / "temp.png"; }

int FirstFreePhotoNumber(int species) {
  int number = 0;
  // Takes the lowest gap: with files 0, 1 and 3 it returns 2. When exists fails it reports false,
  // which ends the loop.
  for (std::error_code ignored; std::filesystem::exists(PhotoFile(species, number), ignored);) ++number;
  return number;
}

std::vector<int> PhotoNumbersOf(const MonsterIllustrationData& species) {
  std::vector<int> numbers;
  if (species.fileList.empty()) {
    // With no list, the numbers run from 0 up to the first one without a file.
    for (int number = 0, end = FirstFreePhotoNumber(species.ID); number < end; ++number) numbers.push_back(number);
  }
  for (const std::string& entry : species.fileList) {
    if (const std::optional<int> number = ParsePhotoNumber(entry)) numbers.push_back(*number);
  }
  return numbers;
}

bool WritePhoto(const std::filesystem::path& file, std::span<const std::uint8_t> data) {
  return !data.empty() && WriteFileAtomically(file, {reinterpret_cast<const char*>(data.data()), data.size()});
}

void AddPhoto(MonsterIllustrationData& species, std::span<const std::uint8_t> data) {
  // The number is fetched once and reused, because after the write the same call would return a
  // different one.
  const int number = FirstFreePhotoNumber(species.ID);
  if (!WritePhoto(PhotoFile(species.ID, number), data)) return;
  species.coverIndex = number;
  species.setFileList(std::to_string(number));
}

void DeletePhoto(MonsterIllustrationData& species, int number) {
  // Entries that do not parse never equal a number, so they stay in the list.
  std::erase_if(species.fileList, [&](const std::string& entry) { return ParsePhotoNumber(entry) == number; });
  std::error_code error;
  std::filesystem::remove(PhotoFile(species.ID, number), error);
  // Removing a file that is already gone sets no error, so that case is not logged.
  if (error) LogWarning("Cannot delete {}: {}", PhotoFile(species.ID, number).string(), error.message());
}

std::optional<Bitmap> ReadPhoto(const std::filesystem::path& file) {
  const std::optional<std::string> data = ReadFile(file);
  if (!data) return std::nullopt;
  return Bitmap::Decode({reinterpret_cast<const std::uint8_t*>(data->data()), data->size()});
}

void ShowPhoto(Image& image, const std::optional<Bitmap>& photo) {
  image.SetSprite(photo ? SpriteLibrary::FromBitmap(*photo) : nullptr);
  image.Object().SetActive(photo.has_value());
}

}  // namespace pallidora
