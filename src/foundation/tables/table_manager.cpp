/*
 * Answers questions that need more than a plain lookup by id: which campaigns run now, which
 * mission or reward applies, and what a text says in the current language. Mission queries go from
 * CurrentEvent to a campaign's mission group and from there into the queue row. The running
 * campaigns are worked out anew on each such call, so an answer can change while the game runs.
 * References and pointers handed out lead into the tables themselves.
 */
#include "foundation/tables/table_manager.h"

#include <algorithm>

#include "engine/base/log.h"
#include "foundation/global_define.h"
#include "foundation/text/text_ids.h"

namespace pallidora {

const std::map<int, int>& TableManager::GetSpecialMonsterDic(std::string_view group) const {
  // Static, so that the reference returned for an unknown group stays valid.
  static const std::map<int, int> kNoMembers;
  const auto members = specialMonsters.find(group);
  return members == specialMonsters.end() ? kNoMembers : members->second;
}

// The pointers lead into the table's own row storage, so they hold only as long as no row is added
// to it.
std::vector<const ItemTableData*> TableManager::GetItemByType(ItemFunctionType type) const {
  std::vector<const ItemTableData*> items;
  for (const ItemTableData& item : _ItemTable) {
    if (item.FunctionType == type) items.push_back(&item);
  }
  return items;
}

std::string TableManager::GetLocalizationString(int SID) const {
  // Uses Find, so an unknown id gives an empty text where at would throw.
  const LocalizationText* row = _LocalizationTextTable.Find(SID);
  return row ? row->textDic.at(CurrentLanguage()) : std::string();
}

// Rewrites the loaded texts in place, for this one language. A second call changes nothing, since
// no mark is left to replace.
void TableManager::StartReplaceEnter(DeviceLanguage language) {
  for (LocalizationText& row : _LocalizationTextTable.rows) {
    std::string& text = row.textDic.at(language);
    text = ReplaceEnter(std::move(text));
  }
}

std::string TableManager::ReplaceEnter(std::string input) {
  constexpr std::string_view kLineBreak = "<>";
  // One character of the mark is erased and the other overwritten: "a<>b" becomes "a>b" and then
  // "a" and "b" with a line break between them. The search goes on from the same place.
  for (size_t at = input.find(kLineBreak); at != input.npos; at = input.find(kLineBreak, at)) {
    input.erase(at, kLineBreak.size() - 1);
    input[at] = '\n';
  }
  return input;
}

std::vector<const EventControlTableData*> TableManager::CurrentEvent() const {
  // Read once, so all campaigns are judged by the same moment. The result keeps the order of the
  // table, which FirstCampaignGroup and LastCampaignGroup depend on.
  const DateTime now = Now();
  std::vector<const EventControlTableData*> current;
  for (const EventControlTableData& row : _EventControlTable) {
    if (row.StartDate < now && now < row.EndDate) current.push_back(&row);
  }
  return current;
}

const EventControlTableData* TableManager::GetEventControlByID(int id) const {
  // Compares EventID, not the id of the row. Merge and collect campaigns take that number from
  // different tables, so two rows can share it, and the first in the table wins.
  const auto row = std::ranges::find(_EventControlTable, id, &EventControlTableData::EventID);
  return row == _EventControlTable.end() ? nullptr : &*row;
}

const std::vector<PlayerItem>& TableManager::GetEventADReward(int eventADCounter) const {
  // A counter without a row of its own gets row 1: with rows 1 to 5, a counter of 6 starts over
  // there. Row 1 itself must exist, or at throws.
  const EventADTableData& row = _EventADTable.at(_EventADTable.contains(eventADCounter) ? eventADCounter : 1);
  return GlobalDefine::IsDuringNewYearCampaigh() ? row.NewYearRewardDic : row.NormalRewardDic;
}

std::pair<std::string, std::string> TableManager::GetCollectRewardText(CollectEvent e) const {
  const auto texts = [this](int title, int content) {
    return std::pair(GetLocalizationString(title), GetLocalizationString(content));
  };
  switch (e) {
    case CollectEvent::MeteorEvent:
      return texts(Text::MeteorRewardTitle, Text::MeteorRewardContent);
    case CollectEvent::EarthDay:
      return texts(Text::EarthDayRewardTitle, Text::EarthDayRewardContent);
    case CollectEvent::NewYear:
      return texts(Text::NewYearRewardTitle, Text::NewYearRewardContent);
    case CollectEvent::EarthHour:
      return texts(Text::EarthHourRewardTitle, Text::EarthHourRewardContent);
    case CollectEvent::SummerEvent:
      return texts(Text::SummerRewardTitle, Text::SummerRewardContent);
    case CollectEvent::FourthAnniversary:
      return texts(Text::AnniversaryRewardTitle, Text::AnniversaryRewardContent);
  }
  // Reached only by a value that has no case above, and gives two empty texts.
  return {};
}

const MissionTableData& TableManager::GetNextMission(int index) const {
  // CheckConsistency has made sure that ids run from 0 without gaps, so the size tells whether the
  // row exists. With 50 rows, 49 is the last, and 50 is logged and gets row 0. A negative index
  // passes the test and throws in at.
  if (index < _MissionQueueTable.size()) return _MissionQueueTable.at(index);
  LogError("Mission Index out of range");
  return _MissionQueueTable.at(0);
}

MissionType TableManager::GetMissionTypeByID(int ID) const {
  // Looks the row up directly, so an id past the end throws here, whereas GetMissionTargetID falls
  // back to row 0.
  return _MissionQueueTable.at(ID).missions.at(FirstCampaignGroup()).MissionType;
}

int TableManager::GetMissionTargetID(int index) const {
  return GetNextMission(index).missions.at(FirstCampaignGroup()).MissionItemID;
}

const MissionTableDataSturcture& TableManager::GetMissionOfLastCampaign(int index) const {
  return GetNextMission(index).missions.at(LastCampaignGroup());
}

PlayerItem TableManager::GetMissionReward(int index) const {
  // An index past the end throws instead of paying the reward of row 0.
  const MissionTableDataSturcture& mission = _MissionQueueTable.at(index).missions.at(LastCampaignGroup());
  return {mission.RewardItemID, mission.RewardQuantity};
}

int TableManager::MissionGroupOf(const EventControlTableData& campaign) const {
  if (campaign.Type == SeasonalEventType::Merge) return _MergeEventTable.at(campaign.EventID).MissionGroupID;
  if (campaign.Type == SeasonalEventType::Collect) return _CollectEventTable.at(campaign.EventID).MissionGroupID;
  // Campaigns of other types have no missions of their own and share the normal group.
  return 0;
}

int TableManager::FirstCampaignGroup() const {
  for (const EventControlTableData* row : CurrentEvent()) {
    // Passes over campaigns without missions of their own, which LastCampaignGroup does not. If a
    // merge campaign with group 3 runs and one of another type follows it in the table, this gives
    // 3 and LastCampaignGroup gives 0.
    if (row->Type == SeasonalEventType::Merge || row->Type == SeasonalEventType::Collect) return MissionGroupOf(*row);
  }
  return 0;
}

int TableManager::LastCampaignGroup() const {
  const auto current = CurrentEvent();
  return current.empty() ? 0 : MissionGroupOf(*current.back());
}

}  // namespace pallidora
