/*
 * Brings a creature back from a DNA item. BeginRecovery finds the tiles that can take it and lets
 * the player aim, DNARestoreIconClicked asks for confirmation, and OnConfirmRecover places the
 * creature and uses up the item.
 */
#include "core/items/item_bag_manager.h"
#include "core/player/player.h"
#include "core/startup/game_controller.h"
#include "engine/base/log.h"
#include "foundation/species_ids.h"
#include "foundation/text/localize.h"

namespace pallidora {

int ItemBagManager::TranslateCreatureToItem(int monID, int viewIndex) {
  for (const ItemTableData& item : Tables()._ItemTable) {
    const bool isDna = item.FunctionType == ItemFunctionType::DNARecover;
    // The look must match as well, so each look of a species needs its own DNA item.
    if (isDna && item.AnimalTableID == monID && item.AnimalTableViewIndex == viewIndex) return item.id;
  }
  return kNoItem;
}

std::vector<int> ItemBagManager::CheckAvailabelTile(int monID, int viewIndex) {
  const MonsterTableData* species = Tables()._MonsterTable.Find(monID);
  if (!species) return {};
  std::vector<int> tags;
  for (const TileGround* tile : Player::Instance()->ShuffleTiles()) {
    const MonsterRef resident = tile->GetMonsterData(monID);
    // A tile is passed over only if its resident has the same look; a resident with another look
    // does not block it.
    if (resident && resident->_ViewIndex == viewIndex) continue;
    if (tile->Suits(*species) && species->Food < tile->GetRestFoodOnGround()) tags.push_back(tile->_AreaTag);
  }
  return tags;
}

void ItemBagManager::BeginRecovery(const ItemTableData& item) {
  GameController& game = *GameController::Instance();
  game.ControlParameter = item.id;
  presenter->CloseBag();
  const std::vector<int> tags = CheckAvailabelTile(item.AnimalTableID, item.AnimalTableViewIndex);
  if (tags.empty()) {
    presenter->ShowMessage(Localize(Text::NoTileToRecover, Localize(Text::CreatureName(item.AnimalTableID))));
    return;
  }
  // Aiming starts only once a tile is known to be available, so the player is never left aiming
  // without a target.
  game.SetCurrentControlState(ControlState::ECS_RecoverAnimal);
  presenter->AimAtListedTiles(tags);
}

void ItemBagManager::DNARestoreIconClicked(int monID, int viewIndex, TileGround& tile) {
  // The answer comes after this method has returned, so the tile is kept as a handle and not as
  // the reference.
  const auto recover = [=, this, target = Handle<TileGround>(tile)] { OnConfirmRecover(*target, monID, viewIndex); };
  presenter->Ask(Localize(Text::AskRecover, Localize(Text::CreatureName(monID))), {this, recover});
}

void ItemBagManager::OnConfirmRecover(TileGround& targetTile, int targetID, int viewIndex) {
  const int dna = TranslateCreatureToItem(targetID, viewIndex);
  if (dna == kNoItem) LogError("Creature To Item = -1 , Something Went Wrong");
  // Ownership is tested on confirmation, before anything is placed, so an item used up in the
  // meantime creates no creature.
  if (CheckItemQuantity(dna) <= 0) return;

  Player& player = *Player::Instance();
  const MonsterRef creature = MonsterData::CreateWithID(targetID, &targetTile);
  // Look 0 is not taken literally: the tile rolls for a look as at an ordinary birth, so the
  // creature may return with a different one.
  creature->_ViewIndex = viewIndex != 0 ? viewIndex : targetTile.GetMonsterViewIndex(*creature);
  targetTile.AddMonster(creature);
  player.CreaturePlaced.Emit(creature);
  if (targetID == Species::Ape) player._EventManager.SettleApe(targetTile);
  player.AdvanceAchievement(AchievementCounter::Stylist, creature->IsMutation() ? 1 : 0);
  // Last, so that the save which loses the DNA also holds the creature.
  UpdateBag(dna, -1);
  Run(WelcomeBack(creature));
}

// The creature is taken by value so that the coroutine holds its own reference during the delay.
Sequence ItemBagManager::WelcomeBack(MonsterRef creature) {
  constexpr float kDelay = 0.3f;
  co_await Seconds(kDelay);
  presenter->ShowRecoveredCreature(creature);
  presenter->CloseBag();
}

}  // namespace pallidora
