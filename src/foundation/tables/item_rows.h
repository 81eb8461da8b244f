#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "foundation/game_enums.h"
#include "foundation/tables/table.h"

namespace pallidora {

// So many of one item.
struct PlayerItem {
  int id = 0;
  int quantity = 0;

  bool operator==(const PlayerItem&) const = default;
};

// A prize of a draw, with its relative weight.
struct ItemProbability {
  PlayerItem ItemData;
  int Probability = 0;
};

// An item: how it looks, and what using it does.
struct ItemTableData final : baseTable {
  static constexpr std::string_view kTable = "item";
  void loadTable(const CsvRow& cells) override;

  int NameID = 0;
  ItemFunctionType FunctionType = ItemFunctionType::None;
  std::string ImageName;
  int IntroID = 0;
  std::string PrefabName;
  int PrefabLastingDay = 0;
  int ProbabilityTableID = 0;
  int MissionTextID = 0;
  pallidora::WeatherType WeatherType = pallidora::WeatherType::NONE;
  int EffectLastingTime = 0;  // hours
  pallidora::MagnifierType MagnifierType = pallidora::MagnifierType::None;
  int ReduceSearchTime = 0;  // percent
  int RankCondition = 0;
  float SearchMultiplier = 0;
  int ADTextID = 0;
  int CombinationTableID = 0;
  int AnimalTableID = 0;
  int AnimalTableViewIndex = 0;
  int Value = 0;  // diamonds
};

// The prizes of one draw.
struct ProbabilityTableData final : baseTable {
  static constexpr std::string_view kTable = "probability";
  void loadTable(const CsvRow& cells) override;

  std::vector<ItemProbability> probabilityList;
};

// A crafting recipe.
struct CombinationTableData final : baseTable {
  static constexpr std::string_view kTable = "combination";
  void loadTable(const CsvRow& cells) override;

  // How many of an item the recipe takes; 0 when it takes none.
  int ItemRequirement(int ItemID) const;

  PlayerItem Product;
  std::vector<PlayerItem> CombinationList;
};

// What recycling an item, which is the row's id, yields of each material.
struct DecompositionTableData final : baseTable {
  static constexpr std::string_view kTable = "decomposition";
  void loadTable(const CsvRow& cells) override;

  std::map<DecompositionType, int> ProductDic;
};

// The gift of one login day.
struct DailyRewardsTableData final : baseTable {
  static constexpr std::string_view kTable = "daily_rewards";
  void loadTable(const CsvRow& cells) override;

  int itemID = 0;
  int quantity = 0;
  int bigDay = 0;
};

// One windmill level: what it yields, and what the next level costs.
struct WindmillUpgradeTableData final : baseTable {
  static constexpr std::string_view kTable = "windmill_upgrade";
  void loadTable(const CsvRow& cells) override;

  float EnergyPerTick = 0;
  float EnergyPerClick = 0;
  float EnergyPerAD = 0;
  std::vector<PlayerItem> UpgradeList;
  int EnergyUpgrade = 0;
  std::string ImageName;
};

// The texts and tiers of one achievement. A target of 0 marks a tier that does not exist.
struct AchievementTableData final : baseTable {
  static constexpr std::string_view kTable = "achievement";
  static constexpr int kTierCount = 5;
  void loadTable(const CsvRow& cells) override;

  std::string Name;
  int Icon = 0;
  int Title = 0;
  int Content = 0;
  std::array<int, kTierCount> Target{};
};

// Puts a species, in one look, into a group: "Prehistory", or the name of a MagnifierType.
struct SpecialMonsterTableData final : baseTable {
  static constexpr std::string_view kTable = "special_monster";
  void loadTable(const CsvRow& cells) override;

  std::string Group;
  int MonsterID = 0;
  int ViewIndex = 0;
};

// Reads an item id and, from the next column, its quantity.
PlayerItem ReadPlayerItem(const CsvRow& cells, int column);

}  // namespace pallidora
