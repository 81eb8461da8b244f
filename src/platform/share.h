#pragma once

#include <filesystem>
#include <string>

namespace pallidora {

// Hands a picture to the world outside the game. The outcome is not reported.
class Share {
 public:
  virtual ~Share() = default;

  virtual void ShareImage(const std::filesystem::path& file, const std::string& title) = 0;
};

}  // namespace pallidora
