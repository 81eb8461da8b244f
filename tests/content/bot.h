#pragma once

#include <chrono>
#include <optional>

#include "support/headless_planet.h"

namespace pallidora {

// A casual player for tuning the tables. It knows only what the screens show, and earns all that it spends. It leaves
// the campaigns, the hurricanes and the store alone, so a keen player is faster.
class Bot {
 public:
  static constexpr std::chrono::minutes kVisitLength{5};

  explicit Bot(HeadlessPlanet& planet) : planet(planet) {}

  void Visit();

  std::optional<DateTime> firstCreatureTime;

 private:
  // A tile to be made into the home of a species.
  struct Project {
    TileGround* tile;
    const MonsterTableData* species;
    int effort;
  };

  bool HasTime() const { return Now() < visitEnd; }

  // Income (bot_chores.cpp).
  void CollectGifts();
  void TapWindmill();
  void TakeGoodShipOffer();
  void AnswerShip();
  void Recycle();
  void WorkOnMissions();
  void UpgradeWindmill();

  // The land (bot_gardening.cpp).
  void CareForCreatures();
  void PrepareNewHomes();
  std::vector<Project> FindProjects() const;
  void Pursue(const Project& project);
  void SpreadGreen();
  bool GrowCheapest(const TileList& tiles);
  bool Grow(TileGround& tile);

  // Creatures (bot.cpp).
  TileList OpenTiles() const;
  bool IsNew(int species) const;
  float ChanceOfSomethingNew(const TileGround& tile) const;
  void HurrySearch();
  void CollectSearchResult();
  void StartSearch();
  void ReviveNewSpecies();
  void GreetNewcomers();

  HeadlessPlanet& planet;
  Player& player = planet.player();
  PlayerData& data = planet.data();
  ItemBagManager& bag = planet.bag();
  DateTime visitEnd;
};

}  // namespace pallidora
