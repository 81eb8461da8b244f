/*
 * Holds the helpers of GlobalDefine that need the tables, the saturating conversion or the
 * calendar.
 */
#include "foundation/global_define.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "foundation/saturate.h"
#include "foundation/tables/table_manager.h"

namespace pallidora {

float GlobalDefine::RainbowProbability() {
  constexpr float kEverydayChance = 0.1f;
  return IsDuringPrideCampaign() ? 1 : kEverydayChance;
}

DateTime GlobalDefine::GetEventEndTime(int eventID) {
  const EventControlTableData* campaign = Tables().GetEventControlByID(eventID);
  return campaign ? campaign->EndDate : kMinDateTime;
}

TileCell GlobalDefine::PointToCoordinate(float x, float y) {
  const int column = SaturateToInt(x / kColumnSpacing);
  // The rise has to come off before y is divided into rows, mirroring how TileCentre adds it for
  // odd columns.
  if (column % 2 == 1) y -= kOddColumnRise;
  return {column, SaturateToInt(y / kRowSpacing)};
}

int GlobalDefine::DistanceOfTile(int x1, int y1, int x2, int y2) {
  const std::int64_t columns = std::abs(std::int64_t{x1} - x2);
  std::int64_t rows = std::abs(std::int64_t{y1} - y2);
  // Between an odd and an even column, a lower tile that is raised by half a row saves a step.
  const int lowerColumn = y1 < y2 ? x1 : x2;
  if (columns % 2 == 1 && lowerColumn % 2 != 0) --rows;
  // Two column steps also cover one row, so only the rows beyond that cost extra. From (1, 0) to
  // (2, 1), rows drops to 0 and the distance is 1; from (2, 0) to (1, 1) it is 2.
  return SaturateToInt(columns + std::max<std::int64_t>(rows - columns / 2, 0));
}

bool IsSameDayOfMonth(DateTime a, DateTime b) { return Calendar(a).day == Calendar(b).day; }

}  // namespace pallidora
