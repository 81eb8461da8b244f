#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace pallidora {

std::filesystem::path ProjectFolder();
// The hand-made sources: tables, templates, the scene.
std::filesystem::path AssetFolder();
// What the build makes of the drawings and scores.
std::filesystem::path BakedFolder();

std::optional<std::string> ReadFile(const std::filesystem::path& path);
// As ReadFile, for a file the game ships with: throws a DataError when it is missing.
std::string ReadAsset(const std::filesystem::path& path);
// Creates missing folders and replaces the file as a whole or not at all. A failure is logged and returned.
[[nodiscard]] bool WriteFileAtomically(const std::filesystem::path& path, std::string_view contents);

}  // namespace pallidora
