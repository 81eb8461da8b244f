/*
 * Plays one visit of the bot: income and chores first, then care for the land, then searches for
 * new creatures. A search goes from None through Wait to Answer. StartSearch acts only on None and
 * CollectSearchResult only on Answer, so Visit can call them repeatedly without checking the
 * state.
 */
#include "content/bot.h"

namespace pallidora {

void Bot::Visit() {
  // Set before the chores, because HasTime compares the clock with it.
  visitEnd = Now() + kVisitLength;
  HurrySearch();
  CollectSearchResult();
  CollectGifts();
  TapWindmill();
  TakeGoodShipOffer();
  AnswerShip();
  WorkOnMissions();
  Recycle();
  CareForCreatures();
  UpgradeWindmill();
  PrepareNewHomes();
  StartSearch();
  SpreadGreen();
  ReviveNewSpecies();

  // The first searches are short enough to sit through.
  while (data.NextMonsterState == SearchMonsterState::Wait &&
         Now() + FromSeconds(player.GetNextMonsterTime()) < visitEnd) {
    // Goes one tick past the wait, so that the answer is there to be collected. Each round starts
    // the next search, until one would outlast the visit.
    planet.Frame(player.GetNextMonsterTime() + GlobalDefine::SecondPerTick);
    CollectSearchResult();
    StartSearch();
  }
  CollectSearchResult();
  StartSearch();
  GreetNewcomers();
  player.UpdateSunAvailable();
}

TileList Bot::OpenTiles() const {
  return player.TilesWhere([&](const TileGround& tile) { return player.CheckIslandAvailable(tile.series); });
}

bool Bot::IsNew(int species) const {
  return player.monsterIllustration.at(species).GetCompositeState() == MonsterState::Undiscover;
}

// Gives the share of the birth weights that belongs to unseen species: 30 unseen out of 100 is
// 0.3. A tile where nothing can be born gives -1, which StartSearch never picks, while 0 can still
// win.
float Bot::ChanceOfSomethingNew(const TileGround& tile) const {
  float all = 0;
  float unseen = 0;
  for (int species : tile.GetMonsterBornList()) {
    const int weight = tile.GetMonsterBornRate(Tables().GetMonsterTableByID(species));
    all += weight;
    if (IsNew(species)) unseen += weight;
  }
  return all > 0 ? unseen / all : -1;
}

// An offer is worth watching when it ends the wait.
void Bot::HurrySearch() {
  if (data.NextMonsterState != SearchMonsterState::Wait || data.NextMonsterTick > GlobalDefine::VideoAccelerateTick)
    return;
  player.BoostMonsterClockWithTime(GlobalDefine::VideoAccelerateTick);
  planet.RunTicks(1);
}

void Bot::CollectSearchResult() {
  if (data.NextMonsterState != SearchMonsterState::Answer) return;
  player.OnAnswerBornAnimal();
  // Set once and kept over later visits.
  if (!firstCreatureTime) firstCreatureTime = Now();
  GreetNewcomers();
}

void Bot::StartSearch() {
  if (data.NextMonsterState != SearchMonsterState::None) return;
  TileGround* best = nullptr;
  float bestChance = -1;
  for (TileGround* tile : OpenTiles()) {
    const float chance = ChanceOfSomethingNew(*tile);
    if (chance > bestChance) std::tie(best, bestChance) = std::pair(tile, chance);
  }
  const MonsterRef creature = best ? best->MonsterBorn(false) : nullptr;
  if (!creature) return;
  player.SetNextMonster(creature);
  player.SetNextMonsterTime();
  player.UpdateMissionProgress(MissionType::MonsterSearch);
}

void Bot::ReviveNewSpecies() {
  for (const auto& [id, count] : bag.GetFunctionTypeItem(ItemFunctionType::DNARecover)) {
    const ItemTableData& dna = Tables()._ItemTable.at(id);
    if (count == 0 || !IsNew(dna.AnimalTableID)) continue;
    const std::vector<int> tags = bag.CheckAvailabelTile(dna.AnimalTableID, dna.AnimalTableViewIndex);
    if (!tags.empty())
      bag.OnConfirmRecover(*player.GetTileByTag(tags.front()), dna.AnimalTableID, dna.AnimalTableViewIndex);
  }
}

// Taps every creature that has not been met yet.
void Bot::GreetNewcomers() {
  planet.RunTicks(1);
  for (const MonsterRef& creature : player.GetAllMonsterData()) {
    MonsterIllustrationData& entry = player.monsterIllustration.at(creature->_MonsterID);
    // The state belongs to a look, so a new look of a known species is greeted too.
    if (entry.GetCurrentSkinState(creature->_ViewIndex) != MonsterState::Appear) continue;
    entry.SetCurrentSkinState(creature->_ViewIndex, MonsterState::Discover);
  }
}

}  // namespace pallidora
