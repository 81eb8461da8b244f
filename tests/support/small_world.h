#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "foundation/ground_type.h"
#include "foundation/hex_grid.h"

namespace pallidora {

// The texts of a game's tables and map, free for a test to alter.
struct WorldContent {
  // Adds a line to a table, or replaces the row that has its id.
  void Add(const std::string& table, const std::string& line) { tables.at(table) += "\n" + line; }

  std::map<std::string, std::string> tables;
  std::string tiles;
};

WorldContent ShippedWorld();

// A world that stays as it is when the game is tuned. Its ids and numbers are in namespace Small.
//
// The map has 20 columns of 12 rows, all of height 3. Column 19 is coral and column 18 prehistoric.
// A rank takes 100 water: rank 0 is desert, 1 to 4 grassland, 5 forest, 6 river, and 7, the top, lake.
// Desert drinks nothing and yields nothing; any other ground drinks 10, feeds itself 20 and each neighbour 5.
// Combined areas take 300 water a rank, and have their four stages at ranks 1 to 4.
WorldContent SmallWorld();

// One line of the creature table.
struct SpeciesLine {
  std::string Text() const;

  int id = 0;
  int rank = 1;
  int food = 10;
  bool deadable = true;
  int condition = 0;
  int rate = 10;
  std::string firstSkin = "0,None,0,0";
  std::string favours = "NONE,NONE,None,None";  // time of day, weather and two magnifiers
  std::vector<GroundType> grounds{GroundType::EGT_Grassland_1};
};

namespace Small {

// Species. The ape exists too.
inline constexpr int Rabbit = 1;  // rank 1, needs 10 food and the first grassland; look 1 is a mutation
inline constexpr int Deer = 2;    // rank 4, needs 30 food and forest or river; prehistoric
inline constexpr int Statue = 3;  // cannot die, and is never born

// Items, beside those that the code names. Each is worth 10 diamonds.
inline constexpr int Can = 12;            // litter
inline constexpr int Bottle = 13;         // litter
inline constexpr int Gift = 30;           // draws 2 cans (weight 3) or 5 diamonds (weight 1)
inline constexpr int RainSpell = 31;      // 24 hours
inline constexpr int TimeGlass = 32;      // a search 30% shorter
inline constexpr int WinterGlass = 33;    // has no species
inline constexpr int MutationGlass = 34;  // finds the rabbit's look 1
inline constexpr int RankGlass = 35;      // triples the weight of high ranks
inline constexpr int Book = 36;           // a bench from 2 cans and a bottle
inline constexpr int Bench = 37;
inline constexpr int RabbitDna = 40;
inline constexpr int MutantRabbitDna = 41;
inline constexpr int ApeDna = 42;

// Missions: 1 is two cans for a conch, 2 a wildfire of three tiles, 3 one photo; campaigns have groups 1 and 2.
// Windmill: 1, 2 and 3 energy a tick; an upgrade costs 3 cans and 60,000 energy.
// Achievements: the title of counter c is text 4000 + c, and its tiers are 2, 4 and no more.

}  // namespace Small

}  // namespace pallidora
