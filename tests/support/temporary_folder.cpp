/*
 * Creates a uniquely named folder and deletes it with its contents on destruction.
 */
#include "support/temporary_folder.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace pallidora {

TemporaryFolder::TemporaryFolder() {
  // mkdtemp writes the unique name over the X's in place.
  std::string pattern = std::filesystem::temp_directory_path() / "pallidora-XXXXXX";
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create " + pattern);
  path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  // With an error code, remove_all reports a failure there instead of throwing from the
  // destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

}  // namespace pallidora
