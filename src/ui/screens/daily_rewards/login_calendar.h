#pragma once

#include <optional>

namespace pallidora {

// The rows of the daily-rewards table around one login day. The table repeats after its last row.
struct LoginCalendar {
  struct BigDay {
    int row;
    int day;
  };

  explicit LoginCalendar(int loginDay);

  // None before the very first day.
  std::optional<int> RowOfDaysAgo(int days) const;
  int TomorrowsRow() const;
  // The first after tomorrow; none when the table has no big day.
  std::optional<BigDay> NextBigDay() const;

  int day;
  int row;
};

}  // namespace pallidora
