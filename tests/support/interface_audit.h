#pragma once

#include <string>
#include <vector>

namespace pallidora {

// What is wrong with the interface as it is shown now, a line each: a text that is missing or overflows, a picture
// that is missing, a button that is off the screen, too small or bound to nothing, a row that does not fit, a text
// or button on the edge of its window, and a window behind another whose title or close button shows in part.
// A text or image that is meant to be empty is switched off.
std::vector<std::string> AuditInterface();

}  // namespace pallidora
