#pragma once

#include <chrono>
#include <cstdint>

namespace pallidora {

// Counted in steps of 100 ns.
using Duration = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
// A reading of the device's local wall clock; it carries no time zone.
using DateTime = std::chrono::local_time<Duration>;

constexpr DateTime MakeDateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
  using namespace std::chrono;
  return local_days{std::chrono::year{year} / month / day} + hours{hour} + minutes{minute} + seconds{second};
}

// The value of a date that was never set.
inline constexpr DateTime kMinDateTime = MakeDateTime(1, 1, 1);
inline constexpr DateTime kMaxDateTime = MakeDateTime(10000, 1, 1) - Duration{1};

constexpr DateTime StartOfDay(DateTime time) { return std::chrono::floor<std::chrono::days>(time); }
constexpr double ToSeconds(Duration duration) { return std::chrono::duration<double>(duration).count(); }
constexpr Duration FromSeconds(double seconds) {
  return std::chrono::round<Duration>(std::chrono::duration<double>(seconds));
}

// A date-time as the calendar shows it.
struct Calendar {
  explicit Calendar(DateTime time);

  int year, month, day, hour, minute, second;
  int weekday;  // 0 is Sunday
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual DateTime Now() const = 0;
};

class SystemClock final : public Clock {
 public:
  DateTime Now() const override;
};

// A clock that moves only when told to.
class ManualClock final : public Clock {
 public:
  explicit ManualClock(DateTime now) : now(now) {}

  DateTime Now() const override { return now; }
  void Set(DateTime time) { now = time; }
  void Advance(Duration by) { now += by; }

 private:
  DateTime now;
};

}  // namespace pallidora
