#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "foundation/singleton.h"
#include "foundation/tables/event_rows.h"
#include "foundation/tables/item_rows.h"
#include "foundation/tables/text_rows.h"
#include "foundation/tables/world_rows.h"

namespace pallidora {

// Gives the text of a table by its name, such as "monster".
using TableSource = std::function<std::string(std::string_view table)>;

TableSource TablesInFolder(std::filesystem::path folder);
TableSource ShippedTables();

// Every data table, loaded once when it joins the scene. A faulty table, or an id that its table lacks, throws
// DataError.
class TableManager : public Singleton<TableManager> {
 public:
  static constexpr std::string_view kPrehistoryGroup = "Prehistory";

  explicit TableManager(TableSource source = ShippedTables()) : source(std::move(source)) {}

  const MonsterTableData& GetMonsterTableByID(int ID) const { return _MonsterTable.at(ID); }
  int GetMonsterTableSize() const { return _MonsterTable.size(); }
  const GroundTableData& GetGroundTableByID(int ID) const { return _GroundTable.at(ID); }
  int GetGroundTableSize() const { return _GroundTable.size(); }
  const GroundInfoTableData& GetGroundInfoTableByID(int ID) const { return _GroundInfoTable.at(ID); }
  int GetGroundInfoTableSize() const { return _GroundInfoTable.size(); }
  const WaterRankData& GetWaterRankTableByID(int ID) const { return _WaterRankTable.at(ID); }
  int GetWaterRankTableSize() const { return _WaterRankTable.size(); }
  const CombineWaterRankData& GetCombineWaterRankTableByID(int ID) const { return _CombineWaterRankTable.at(ID); }
  int GetCombineWaterRankTableSize() const { return _CombineWaterRankTable.size(); }
  const CombineGroundTableData& GetCombineGroundTableByID(int ID) const { return _CombineGroundTable.at(ID); }
  int GetCombineGroundTableSize() const { return _CombineGroundTable.size(); }
  int GetItemTableSize() const { return _ItemTable.size(); }
  const AchievementTableData& GetAchievementTableByID(int ID) const { return _AchievementTable.at(ID); }
  int GetAchievementTableSize() const { return _AchievementTable.size(); }

  // The look of each species of a group; empty for an unknown group.
  const std::map<int, int>& GetSpecialMonsterDic(std::string_view group) const;
  std::vector<const ItemTableData*> GetItemByType(ItemFunctionType type) const;

  // "" for an id that the table lacks.
  std::string GetLocalizationString(int SID) const;
  // Turns the "<>" of one language's texts into line breaks.
  void StartReplaceEnter(DeviceLanguage language);
  static std::string ReplaceEnter(std::string input);

  // The table-driven campaigns that run now, in table order.
  std::vector<const EventControlTableData*> CurrentEvent() const;
  // The first row with that `EventID`, current or not.
  const EventControlTableData* GetEventControlByID(int id) const;
  // The contents of the event box at the player's `EventADCounter`.
  const std::vector<PlayerItem>& GetEventADReward(int eventADCounter) const;
  std::pair<std::string, std::string> GetCollectRewardText(CollectEvent e) const;

  // Falls back to row 0 past the end of the queue.
  const MissionTableData& GetNextMission(int index) const;
  // A mission's type and item follow the first current campaign; its quantity and reward follow the last current row.
  MissionType GetMissionTypeByID(int ID) const;
  int GetMissionTargetID(int index) const;
  const MissionTableDataSturcture& GetMissionOfLastCampaign(int index) const;
  PlayerItem GetMissionReward(int index) const;

  // The language of every text. The player's record supplies it.
  std::function<DeviceLanguage()> CurrentLanguage = [] { return DeviceLanguage::English; };

  Table<MonsterTableData> _MonsterTable;
  Table<GroundTableData> _GroundTable;
  Table<GroundInfoTableData> _GroundInfoTable;
  Table<WaterRankData> _WaterRankTable;
  Table<LocalizationText> _LocalizationTextTable;
  Table<AchievementTableData> _AchievementTable;
  Table<ItemTableData> _ItemTable;
  Table<ProbabilityTableData> _ProbabilityTable;
  Table<DEArticleFormat> _DeArticleFormatTable;
  Table<CombineWaterRankData> _CombineWaterRankTable;
  Table<CombineGroundTableData> _CombineGroundTable;
  Table<DailyRewardsTableData> _DailyRewardsTable;
  Table<CombinationTableData> _CombinationTable;
  Table<DecompositionTableData> _DecompositionTable;
  Table<SpecialMonsterTableData> _SpecialMonsterTable;
  Table<MissionTableData> _MissionQueueTable;
  Table<EventStoreTableData> _EventStoreTable;
  Table<WindmillUpgradeTableData> _WindmillUpgradeTable;
  Table<CollectEventRewardTableData> _CollectEventRewardTable;
  Table<CollectEventTableData> _CollectEventTable;
  Table<EventADTableData> _EventADTable;
  Table<EventControlTableData> _EventControlTable;
  Table<MergeEventTableData> _MergeEventTable;

 private:
  void OnCreate() override;
  void GroupSpecialMonsters();
  void CheckConsistency() const;

  int MissionGroupOf(const EventControlTableData& campaign) const;
  int FirstCampaignGroup() const;
  int LastCampaignGroup() const;

  TableSource source;
  std::map<std::string, std::map<int, int>, std::less<>> specialMonsters;
};

inline TableManager& Tables() { return *TableManager::Instance(); }

}  // namespace pallidora
