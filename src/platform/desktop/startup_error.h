#pragma once

#include <stdexcept>

namespace pallidora {

// Why the game cannot run on this machine right now, in words meant for the player.
class StartupError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace pallidora
