#pragma once

#include <filesystem>
#include <string_view>

namespace pallidora {

// $XDG_DATA_HOME/pallidora.
std::filesystem::path DefaultStorageFolder();
// The game's own folder among the user's pictures.
std::filesystem::path DefaultPicturesFolder();
// Replaces a leading "~/" with the home folder.
std::filesystem::path ExpandHome(std::string_view path);

// `wanted`, or the first of "name-2.ext", "name-3.ext" and so on that is free.
std::filesystem::path UnusedPath(const std::filesystem::path& wanted);

}  // namespace pallidora
