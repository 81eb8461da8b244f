#pragma once

#include <cstdlib>

namespace pallidora {

// A whole number from the environment, with which a long run asks for more rounds or another seed.
inline int FromEnvironment(const char* name, int fallback) {
  const char* text = std::getenv(name);
  return text ? std::atoi(text) : fallback;
}

}  // namespace pallidora
