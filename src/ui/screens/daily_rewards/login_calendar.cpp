/*
 * Maps a login day to rows of the repeating rewards table and looks backwards and forwards from
 * it.
 */
#include "ui/screens/daily_rewards/login_calendar.h"

#include "foundation/global_define.h"
#include "foundation/saturate.h"
#include "foundation/tables/table_manager.h"

namespace pallidora {
namespace {

constexpr int kCycle = GlobalDefine::DailyRewardBound;

int RowAfter(int row) { return Tables()._DailyRewardsTable.contains(row + 1) ? row + 1 : 1; }

}  // namespace

// Days below 1 count as day 1, and day must be initialised before row, which reads it. A day past
// the table wraps: day kCycle + 1 gives row 1.
LoginCalendar::LoginCalendar(int loginDay)
    : day(std::max(loginDay, 1)), row(Tables()._DailyRewardsTable.contains(day) ? day : (day - 1) % kCycle + 1) {}

std::optional<int> LoginCalendar::RowOfDaysAgo(int days) const {
  // On row 1 of a later round, yesterday is 1 - 1 + kCycle, the last row of the cycle.
  if (row > days) return row - days;
  return day >= kCycle ? std::optional(row - days + kCycle) : std::nullopt;
}

int LoginCalendar::TomorrowsRow() const { return RowAfter(row); }

std::optional<LoginCalendar::BigDay> LoginCalendar::NextBigDay() const {
  BigDay candidate{TomorrowsRow(), day};
  AddSaturating(candidate.day, 1);
  // Each step moves on before it looks, so from day 1 the first row tested is 3. The count of
  // steps ends the search when no row is a big day.
  for (int looked = 0; looked < Tables()._DailyRewardsTable.size(); ++looked) {
    candidate.row = RowAfter(candidate.row);
    AddSaturating(candidate.day, 1);
    if (Tables()._DailyRewardsTable.at(candidate.row).bigDay != 0) return candidate;
  }
  return std::nullopt;
}

}  // namespace pallidora
