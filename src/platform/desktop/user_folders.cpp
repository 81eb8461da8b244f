/*
 * Picks the default folders for the save and for pictures, each with a fallback under the home
 * folder, and finds file names that are still free.
 */
#include "platform/desktop/user_folders.h"

#include <fmt/format.h>
#include <glib.h>

#include <cstdlib>

namespace pallidora {

namespace fs = std::filesystem;

fs::path DefaultStorageFolder() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  // An empty variable counts as unset, and a relative one is resolved against the working
  // directory.
  return (dataHome && *dataHome ? fs::absolute(dataHome) : ExpandHome("~/.local/share")) / "pallidora";
}

fs::path DefaultPicturesFolder() {
  const char* pictures = g_get_user_special_dir(G_USER_DIRECTORY_PICTURES);
  return (pictures ? fs::path(pictures) : ExpandHome("~/Pictures")) / "Pallidora";
}

fs::path ExpandHome(std::string_view path) {
  constexpr std::string_view kHome = "~/";
  // A bare "~" or "~name/" does not match and comes back unchanged.
  return path.starts_with(kHome) ? fs::path(g_get_home_dir()) / path.substr(kHome.size()) : fs::path(path);
}

fs::path UnusedPath(const fs::path& wanted) {
  fs::path candidate = wanted;
  // With an error code, exists() returns false on failure instead of throwing, which ends the
  // loop.
  std::error_code unreadable;
  for (int number = 2; fs::exists(candidate, unreadable); ++number) {
    // Built from `wanted` each time, so "a.png" gives "a-2.png" and then "a-3.png", not
    // "a-2-3.png".
    candidate.replace_filename(fmt::format("{}-{}{}", wanted.stem().string(), number, wanted.extension().string()));
  }
  return candidate;
}

}  // namespace pallidora
