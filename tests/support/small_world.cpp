/*
 * Supplies the table and map texts that tests run the game on, either read from the asset folder
 * or generated as a small fixed world. For the small one, every table first gets a header line.
 * The helpers then append rows through WorldContent::Add, which finds the table with at() and
 * throws if it has no entry yet. The helpers fill separate tables, so their order is free, but
 * their rows refer to one another by id, as a gift does to its row of probabilities.
 */
#include "support/small_world.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/files.h"
#include "foundation/game_enums.h"
#include "foundation/item_ids.h"
#include "foundation/species_ids.h"
#include "foundation/text/text_ids.h"

namespace pallidora {
namespace {

using enum GroundType;

// Each name is both a key in WorldContent::tables and the stem of the .csv file that ShippedWorld
// reads, so a new table needs an entry here before Add accepts rows for it.
constexpr const char* kTableNames[] = {
    "monster",        "ground",        "ground_info",      "water_rank",           "localization",
    "achievement",    "item",          "probability",      "de_article",           "combine_water_rank",
    "combine_ground", "daily_rewards", "combination",      "decomposition",        "special_monster",
    "mission_queue",  "event_store",   "windmill_upgrade", "collect_event_reward", "collect_event",
    "event_ad",       "event_control", "merge_event"};
constexpr int kRanks = 25;
constexpr int kNoCeiling = 99'999'999;

// Zero times gives an empty string; a negative count would recurse without end.
std::string Repeat(const std::string& text, int times) { return times == 0 ? "" : text + Repeat(text, times - 1); }

// Thresholds(100, 7) gives 100, 200 and so on to 700, then kNoCeiling in the other 18 cells. It
// starts with a comma because the caller puts the id in front.
std::string Thresholds(int step, int count) {
  std::string cells;
  for (int rank = 0; rank < kRanks; ++rank) cells += fmt::format(",{}", rank < count ? step * (rank + 1) : kNoCeiling);
  return cells;
}

// The vector is a copy, so resize can pad it with zeros to the width that Thresholds has.
std::string Grounds(std::vector<int> grounds) {
  grounds.resize(kRanks);
  return fmt::format(",{}", fmt::join(grounds, ","));
}

void AddGrounds(WorldContent& world) {
  world.Add("water_rank", "3" + Thresholds(100, 7));
  // Seven thresholds part eight ranks, hence eight grounds, from 8 at rank 0 to 2 at rank 7.
  world.Add("ground", "3,30" + Grounds({8, 16, 17, 18, 19, 32, 3, 2}));
  for (int ground = 0; ground < kGroundTypeCount; ++ground) {
    const bool isBarren = ground == 0 || IsDesert(static_cast<GroundType>(ground));
    world.Add("ground_info", fmt::format("{},{}", ground, isBarren ? "0,0,0" : "10,20,5"));
  }
  // The types lie four apart, so the stages of one area, such as 42 to 45, do not run into the
  // next, which starts at 46.
  for (int type : {42, 46, 50, 54, 58, 62, 66, 70}) {
    world.Add("combine_water_rank", fmt::format("{0},,{0}", type) + Thresholds(300, 4));
    world.Add("combine_ground", fmt::format("{0},,{0}", type) + Grounds({0, type, type + 1, type + 2, type + 3}));
  }
}

void AddSpecies(WorldContent& world) {
  constexpr int kNeverBorn = 1;
  for (const SpeciesLine& species :
       std::vector<SpeciesLine>{{.id = Small::Rabbit, .firstSkin = "11,Mutation,0,0.5"},
                                {.id = Small::Deer, .rank = 4, .food = 30, .grounds = {EGT_Forest_1, EGT_River}},
                                {.id = Small::Statue, .rank = 5, .deadable = false, .condition = kNeverBorn},
                                {.id = Species::Ape, .rank = 6, .condition = kNeverBorn}}) {
    world.Add("monster", species.Text());
  }
  // The last two cells are species and look: the deer in look 0 here, the rabbit in look 1 below.
  world.Add("special_monster", "1,Prehistory,2,0");
  world.Add("special_monster", "2,Mutation,1,1");
}

void AddItems(WorldContent& world) {
  // `details` are the columns from the draw's row to the look of the DNA.
  const auto add = [&](int id, const char* function, const char* details = ",,NONE,,None,,,,,,,") {
    // `details` must hold 12 cells, that is 11 commas, or the price of 10 behind it lands in
    // another column. The second cell is the text id of the name.
    world.Add("item", fmt::format("{0},{1},{2},Icon{0},0,Prefab{0},,{3},10", id, 10000 + id, function, details));
  };
  add(Item::Poison, "Poison");
  add(Item::Meteor, "Meteor");
  add(Item::Cleaner, "Cleaner");
  add(Item::DnaBottle, "DNARestore");
  add(Item::Conch, "Conch");
  add(Item::AdSkip, "ADSkip");
  add(Item::Ghost, "XmasSouls");
  add(Item::Diamond, "Diamond");
  add(Item::Energy, "Energy");
  for (int id : {Item::RedEnvelope, Item::Wood}) add(id, "None");
  for (int id : {Small::Can, Small::Bottle}) add(id, "Decomposition");
  add(Small::Bench, "Decoration");
  add(Small::Gift, "Gacha", "1,,NONE,,None,,,,,,,");
  add(Small::RainSpell, "WeatherControl", ",,RAINY,24,None,,,,,,,");
  add(Small::TimeGlass, "Magnifier", ",,NONE,,Time,30,,1,,,,");
  add(Small::WinterGlass, "Magnifier", ",,NONE,,Winter,,,2,,,,");
  add(Small::MutationGlass, "Magnifier", ",,NONE,,Mutation,,,2,,,,");
  add(Small::RankGlass, "Magnifier", ",,NONE,,HighRank,,,3,,,,");
  add(Small::Book, "CombinationBook", ",,NONE,,None,,,,,1,,");
  add(Small::RabbitDna, "DNARecover", ",,NONE,,None,,,,,,1,0");
  add(Small::MutantRabbitDna, "DNARecover", ",,NONE,,None,,,,,,1,1");
  add(Small::ApeDna, "DNARecover", ",,NONE,,None,,,,,,49,0");

  // The gift names this row: 2 of item 12 at weight 3, or 5 of item 9004 at weight 1, so three
  // draws in four give cans.
  world.Add("probability", "1,12,2,3,9004,5,1");
  // The book names this recipe: 1 of item 37 from 2 of item 12 and 1 of item 13.
  world.Add("combination", "1,,37,1,12,2,13,1");
  world.Add("decomposition", "12,1,0,0,0,0,0,0,0,2");
  world.Add("daily_rewards", "1,12,1,0");
  for (int level = 1; level <= 3; ++level)
    world.Add("windmill_upgrade", fmt::format("{0},{0},5,100,12,3,,,,,,,,,,,60000,Mill", level));
}

void AddMissionsAndCampaigns(WorldContent& world) {
  const std::string campaignGroups = ",Conch,,4,12,1,GoodShip,,6,13,1";
  for (const char* mission : {"0,Conch,,1,12,1", "1,Recycle,12,2,8,1", "2,Wildfire,,3,9004,2", "3,SnapShot,,1,12,1"}) {
    world.Add("mission_queue", mission + campaignGroups);
  }
  // The same triple eight times in all 23 rows, so it makes no difference to a test which row is
  // in use.
  for (int row = 1; row <= 23; ++row) world.Add("event_store", std::to_string(row) + Repeat(",37,12,2", 8));
  world.Add("event_ad", "1,12,1,,,,,,,4,2");
  world.Add("merge_event", "1,Page,1,,,,,0,1,12,0,1,,,,,,,,,,Gift,Messenger,Gift,1");
  world.Add("collect_event", "2,Page,1,,,,,2,1");
  world.Add("collect_event_reward", "1,3,12,1,13,1");
}

void AddTexts(WorldContent& world) {
  const auto add = [&](int id, const std::string& text) {
    // Nine equal cells after the id make a text read the same in whichever column is looked up. A
    // comma in the text would shift them.
    world.Add("localization", std::to_string(id) + Repeat("," + text, 9));
  };
  for (int counter = 1; counter <= static_cast<int>(AchievementCounter::ExtictAgain); ++counter) {
    // Counter 7 gives the title 4007 and the tiers 2 and 4; the zeros after them stand for no
    // further tier.
    world.Add("achievement", fmt::format("{},Name,0,{},0,2,4,0,0,0", counter, 4000 + counter));
    add(4000 + counter, fmt::format("Feat {} tier ", counter));
  }
  add(Text::SaveUnreadable, "unreadable:{0}");
  add(Text::SaveRepaired, "repaired:{0}");
  add(Text::NotEnoughOfItem, "not enough {0}");
  add(Text::NoTileToRecover, "no home for {0}");
  add(Text::CreatureName(Small::Rabbit), "Rabbit");
  add(10000 + Item::Meteor, "Meteor");
  for (int id : {Text::MigrationToxicityEased, Text::MigrationHotelsMerged, Text::MigrationSearchClock})
    add(id, std::to_string(id));
}

std::string SmallMap() {
  std::string tiles = "column,row,height,series,river,river_order";
  for (int column = 0; column < 20; ++column) {
    for (int row = 0; row < 12; ++row) {
      const char* series = column == 19 ? "Coral" : column == 18 ? "Prehistory" : "Default";
      // One river runs down column 0, from its source in row 11 to row 9.
      const std::string river = column == 0 && row >= 9 ? fmt::format("1,{}", 11 - row) : ",";
      // `river` fills the last two columns by itself: row 10 of column 0 ends in "1,1", while a
      // tile off the river ends in two empty cells.
      tiles += fmt::format("\n{},{},3,{},{}", column, row, series, river);
    }
  }
  return tiles;
}

}  // namespace

std::string SpeciesLine::Text() const {
  // `firstSkin` and `favours` each bring four cells of their own. Five empty looks follow the
  // first, so a species has six in all.
  std::string line = fmt::format("{},Name,{},{},{},true,{},0,8,{},0,{}{},{}", id, rank, food, deadable, condition, rate,
                                 firstSkin, Repeat(",0,None,0,0", 5), favours);
  // One column for each ground type but 0, so the columns follow the enum's order; the deer has a
  // 1 under forest and river.
  for (int ground = 1; ground < kGroundTypeCount; ++ground)
    line += std::ranges::count(grounds, static_cast<GroundType>(ground)) ? ",1" : ",0";
  return line;
}

WorldContent ShippedWorld() {
  WorldContent world{.tiles = ReadAsset(AssetFolder() / "scene" / "tiles.csv")};
  for (const std::string name : kTableNames) world.tables[name] = ReadAsset(AssetFolder() / "tables" / (name + ".csv"));
  return world;
}

WorldContent SmallWorld() {
  WorldContent world{.tiles = SmallMap()};
  for (const char* name : kTableNames) world.tables[name] = "header";
  AddGrounds(world);
  AddSpecies(world);
  AddItems(world);
  AddMissionsAndCampaigns(world);
  AddTexts(world);
  return world;
}

}  // namespace pallidora
