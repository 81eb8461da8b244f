/*
 * Runs the bake from the command line, with a cache folder under the user's own cache directory,
 * and exits with failure on wrong usage, any reported error or any standard exception.
 */
#include <glib.h>

#include <cstdlib>
#include <iostream>

#include "bake/bake.h"

int main(int argc, char** argv) try {
  if (argc != 3) {
    std::cerr << "usage: " << argv[0] << " <art folder> <output folder>\n";
    return EXIT_FAILURE;
  }
  const std::filesystem::path cacheFolder = std::filesystem::path(g_get_user_cache_dir()) / "pallidora-bake";
  const pallidora::bake::BakeReport report = pallidora::bake::BakeArt(argv[1], argv[2], cacheFolder);
  for (const std::string& error : report.errors) std::cerr << error << '\n';
  return report.errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return EXIT_FAILURE;
}
