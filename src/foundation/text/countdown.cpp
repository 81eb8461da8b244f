/*
 * Formats a number of seconds as clock text.
 */
#include "foundation/text/countdown.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>

namespace pallidora {

std::string CountdownText(int seconds) {
  const std::chrono::hh_mm_ss time{std::chrono::seconds(std::max(seconds, 0))};
  const std::string clock = fmt::format("{:02}:{:02}", time.minutes().count(), time.seconds().count());
  // Hours do not roll over into days: 3599 gives 59:59 and 90000 gives 25:00:00.
  return time.hours().count() > 0 ? fmt::format("{:02}:{}", time.hours().count(), clock) : clock;
}

}  // namespace pallidora
