/*
 * Splits a local date-time into calendar fields, and reads the device's local time.
 */
#include "engine/base/clock.h"

#include <ctime>

namespace pallidora {

Calendar::Calendar(DateTime time) {
  // Floor rounds down before 1970 too, so the time of day is not negative.
  const std::chrono::local_days midnight = std::chrono::floor<std::chrono::days>(time);
  const std::chrono::year_month_day date{midnight};
  const std::chrono::hh_mm_ss timeOfDay{time - midnight};
  year = static_cast<int>(date.year());
  month = static_cast<unsigned>(date.month());
  day = static_cast<unsigned>(date.day());
  hour = timeOfDay.hours().count();
  minute = timeOfDay.minutes().count();
  second = timeOfDay.seconds().count();
  weekday = std::chrono::weekday{midnight}.c_encoding();
}

DateTime SystemClock::Now() const {
  const auto utc = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(utc);
  std::tm local{};
  localtime_r(&seconds, &local);
  // The offset is the one in force at that moment: at 7200 s, 10:00 UTC reads 12:00. Adding it to
  // `utc` keeps the fraction that `seconds` lacks.
  return DateTime{std::chrono::floor<Duration>(utc.time_since_epoch()) + std::chrono::seconds{local.tm_gmtoff}};
}

}  // namespace pallidora
