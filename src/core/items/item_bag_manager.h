#pragma once

#include <memory>
#include <vector>

#include "core/items/item_use_presenter.h"
#include "core/player/player_data.h"
#include "foundation/singleton.h"

namespace pallidora {

struct ItemTableData;

// The player's items. Every change is saved at once; diamonds and energy go to the player's currencies.
class ItemBagManager : public Singleton<ItemBagManager> {
 public:
  static constexpr int kNoItem = -1;

  // Holding items (item_bag_manager.cpp).
  CountMap& bag() const;
  int CheckItemQuantity(int id) const;
  // Taking more than the bag holds changes nothing.
  void UpdateBag(int id, int quantity);
  CountMap GetFunctionTypeItem(ItemFunctionType type) const;
  // Whether the bag holds the materials of the recipe that item `id` teaches.
  bool CheckCompositionAvailable(int id) const;
  bool OnUseADSkipItem();
  // Moves the counters of saves from before the bag into it.
  void RecycleInventoryAmount();

  // Using items (item_use.cpp).
  void ExecuteItemFunction(int itemId);
  void ItemNotEnough(int itemId);

  // Bringing creatures back from their DNA (dna_recovery.cpp).
  // The DNA item of one look of a species, or kNoItem.
  static int TranslateCreatureToItem(int monID, int viewIndex);
  // The tags of the tiles that can take the creature, in random order.
  static std::vector<int> CheckAvailabelTile(int monID, int viewIndex);
  void DNARestoreIconClicked(int monID, int viewIndex, TileGround& tile);
  void OnConfirmRecover(TileGround& targetTile, int targetID, int viewIndex);

  std::unique_ptr<ItemUsePresenter> presenter = std::make_unique<ItemUsePresenter>();

 private:
  void Use(const ItemTableData& item);
  void OpenGift(const ItemTableData& item);
  void AskToChangeWeather(const ItemTableData& item);
  void BeginRecovery(const ItemTableData& item);
  Sequence WelcomeBack(MonsterRef creature);
};

}  // namespace pallidora
