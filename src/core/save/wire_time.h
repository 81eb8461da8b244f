#pragma once

#include <string>
#include <string_view>

#include "engine/base/clock.h"

namespace pallidora {

// Times are saved as a message that holds a count of the coarsest unit that is exact. A date counts from 1970.
std::string EncodeTime(Duration duration);
std::string EncodeTime(DateTime time);
// A time beyond the calendar reads as the nearest one within it. An unknown unit throws SaveFormatError.
void DecodeTime(std::string_view message, Duration& duration);
void DecodeTime(std::string_view message, DateTime& time);

}  // namespace pallidora
