#pragma once

#include <string>

namespace pallidora {

// "MM:SS", or "HH:MM:SS" from one hour up. Below zero reads as zero.
std::string CountdownText(int seconds);

}  // namespace pallidora
