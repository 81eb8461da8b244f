/*
 * Keeps the stored campaign records in step with the campaigns that are running now. CheckEvent
 * does the matching for both kinds, and the getters then find a record by its event id.
 */
#include <algorithm>

#include "core/player/player.h"

namespace pallidora {
namespace {

template <typename Record>
Record* FindRecord(std::vector<Record>& records, int eventId) {
  // The result points into the vector, so it must not be kept across CheckEvent, which may add or
  // remove records.
  const auto record = std::ranges::find(records, eventId, &Record::EventID);
  return record == records.end() ? nullptr : &*record;
}

template <typename Record>
void Reconcile(std::vector<Record>& records, SeasonalEventType type,
               std::vector<const EventControlTableData*> current) {
  // `current` is this call's own copy, so the rows of the other kind are still there for the next
  // call.
  std::erase_if(current, [type](const EventControlTableData* row) { return row->Type != type; });
  std::erase_if(records, [&](const Record& record) {
    return std::ranges::count(current, record.EventID, &EventControlTableData::EventID) == 0;
  });
  // With records 3 and 5 and current events 5 and 7, record 3 has just gone, 5 keeps its progress
  // and 7 starts afresh. Two rows with one event id yield a single record.
  for (const EventControlTableData* row : current) {
    if (!FindRecord(records, row->EventID)) records.push_back({.EventID = row->EventID});
  }
}

}  // namespace

bool Player::CheckEventByID(int eventControlID) const {
  // Matches the row's own id, whereas the records are keyed by EventID.
  return std::ranges::count(CurrentEvent(), eventControlID, &EventControlTableData::id) > 0;
}

void Player::CheckEvent() {
  const auto current = CurrentEvent();
  Reconcile(_playerData.MergeEventDatas, SeasonalEventType::Merge, current);
  Reconcile(_playerData.CollectEventDatas, SeasonalEventType::Collect, current);
}

MergeEventData* Player::GetMergeEventData(int id) { return FindRecord(_playerData.MergeEventDatas, id); }

CollectEventData* Player::GetCollectEventData(int id) { return FindRecord(_playerData.CollectEventDatas, id); }

}  // namespace pallidora
