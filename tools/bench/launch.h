#pragma once

#include <filesystem>

namespace pallidora {

// Starts the real game on the storage below `dataHome`, and gives the milliseconds until it has shown its first frame.
double MeasureFirstFrame(const std::filesystem::path& dataHome);

}  // namespace pallidora
