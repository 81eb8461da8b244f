/*
 * Copies a picture into the player's folder under a name made from the title and the local time,
 * then opens the copy. A filesystem error is logged and ends the attempt.
 */
#include "platform/desktop/pictures_share.h"

#include <fmt/chrono.h>

#include <cctype>
#include <ctime>
#include <utility>

#include "engine/base/log.h"
#include "platform/desktop/user_folders.h"

namespace pallidora {

namespace fs = std::filesystem;

PicturesShare::PicturesShare(fs::path folder, UrlOpener& opener) : folder(std::move(folder)), opener(opener) {}

void PicturesShare::ShareImage(const fs::path& file, const std::string& title) {
  std::string name = title;
  // "My planet!" becomes "Myplanet". The letter is unsigned because isalnum is undefined for
  // negative values.
  std::erase_if(name, [](unsigned char letter) { return !std::isalnum(letter); });
  name += fmt::format("_{:%F_%H-%M-%S}{}", fmt::localtime(std::time(nullptr)), file.extension().string());
  try {
    fs::create_directories(folder);
    // Two pictures shared within a second would get the same name. The path is made absolute
    // because the file URL needs a full one.
    const fs::path copy = UnusedPath(fs::absolute(folder) / name);
    fs::copy_file(file, copy);
    LogInfo("The picture is in {}", copy.string());
    opener.Open("file://" + PercentEncode(copy.string(), "/"));
  } catch (const fs::filesystem_error& error) {
    LogWarning("Cannot share the picture: {}", error.what());
  }
}

}  // namespace pallidora
