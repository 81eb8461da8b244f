#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/clock.h"
#include "foundation/game_enums.h"
#include "foundation/tables/item_rows.h"
#include "foundation/tables/table.h"

namespace pallidora {

// One mission and its reward.
struct MissionTableDataSturcture {
  static constexpr int kNoItem = -1;

  pallidora::MissionType MissionType = pallidora::MissionType::None;
  int MissionItemID = kNoItem;
  int MissionQuantity = 0;
  int RewardItemID = 0;
  int RewardQuantity = 0;
};

// One place in the mission queue. Group 0 is the normal mission; the others belong to campaigns.
struct MissionTableData final : baseTable {
  static constexpr std::string_view kTable = "mission_queue";
  void loadTable(const CsvRow& cells) override;

  std::map<int, MissionTableDataSturcture> missions;
};

// When a table-driven campaign runs: strictly between the two dates.
struct EventControlTableData final : baseTable {
  static constexpr std::string_view kTable = "event_control";
  void loadTable(const CsvRow& cells) override;

  int EventNameTID = 0;
  int EventDescTID = 0;
  SeasonalEventType Type = SeasonalEventType::None;
  int EventID = 0;
  DateTime StartDate;
  DateTime EndDate;
};

// Up to three pages that explain a campaign, each a picture and a text id.
struct CampaignTutorial {
  std::vector<std::string> TutorialImage;
  std::vector<int> TutorialText;
};

// A campaign of gifts, draws and crafting.
struct MergeEventTableData final : baseTable, CampaignTutorial {
  static constexpr std::string_view kTable = "merge_event";
  void loadTable(const CsvRow& cells) override;

  int GachaNameID = 0;
  int GachaID = 0;
  int GachaMaterialID = 0;
  int MergeNameID = 0;
  std::vector<int> MergeID;  // recipes
  std::string UIGiftPrefab;
  std::string GiftMessengerPrefab;
  std::string GiftPrefab;
  int MissionGroupID = 0;
};

// A campaign in which finished missions earn points along a reward track.
struct CollectEventTableData final : baseTable, CampaignTutorial {
  static constexpr std::string_view kTable = "collect_event";
  void loadTable(const CsvRow& cells) override;

  int MissionGroupID = 0;
  int RewardGroupID = 0;
};

// What one step of a reward track needs and pays.
struct CollectRewardDataSturcture {
  int CollectRequirement = 0;
  int RewardItem = 0;
  int RewardQuantity = 0;
  int VipRewardItem = 0;
  int VipRewardQuantity = 0;
};

// One step of the reward track, for each reward group from 1.
struct CollectEventRewardTableData final : baseTable {
  static constexpr std::string_view kTable = "collect_event_reward";
  void loadTable(const CsvRow& cells) override;

  std::map<int, CollectRewardDataSturcture> rewards;
};

// One filling of the event box. Each list is in column order and names an item at most once.
struct EventADTableData final : baseTable {
  static constexpr std::string_view kTable = "event_ad";
  void loadTable(const CsvRow& cells) override;

  std::vector<PlayerItem> NormalRewardDic;
  std::vector<PlayerItem> NewYearRewardDic;
};

// The goods of one visit of the trading ship, in three parallel lists.
struct EventStoreTableData final : baseTable {
  static constexpr std::string_view kTable = "event_store";
  static constexpr int kProductCount = 8;
  void loadTable(const CsvRow& cells) override;

  std::vector<int> ProductItemID;
  std::vector<int> PriceItemID;
  std::vector<int> PriceCount;
};

}  // namespace pallidora
