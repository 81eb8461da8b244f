#pragma once

#include <optional>
#include <string>

namespace pallidora {

// What GLIBC_TUNABLES should say for the C library to keep its heap in large pages, given what it says now. Nothing
// when it already says what it wants of them.
std::optional<std::string> TunablesForLargePages(const char* current);

// What GLIBC_TUNABLES said before TunablesForLargePages added to it: nothing when it was unset.
std::optional<std::string> TunablesBeforeLargePages(const char* current);

// A frame of the map reads thousands of small objects spread over the heap, and in ordinary pages much of that time
// goes on finding where they lie. The C library keeps its heap in large pages only when asked as it starts, so this
// starts the program once more, asking. Where it cannot, the program goes on as it is. Naming the setting in
// GLIBC_TUNABLES oneself, to either value, skips the restart: for a profiler that follows one process.
void RestartWithLargePages(char** argv);

}  // namespace pallidora
