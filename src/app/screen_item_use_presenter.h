/*
 * Gives the item rules a screen to act on while they know only the ItemUsePresenter interface. The
 * class has no fields, so its methods share nothing and prescribe no order among themselves.
 */
#pragma once

#include "core/items/item_use_presenter.h"

namespace pallidora {

// Shows the use of an item on the panels and the map.
class ScreenItemUsePresenter final : public ItemUsePresenter {
 public:
  void ShowMessage(const std::string& text) override;
  // `yes` is the sole callback, so the caller is not told of a refusal through this interface.
  void Ask(const std::string& question, Action yes) override;

  void CloseBag() override;
  void RefreshBagEntry(int itemId) override;
  void ShowPrize(PlayerItem prize) override;
  void ShowCaughtItem(PlayerItem item) override;
  void ShowBoxPrize(PlayerItem item) override;

  void AimAtTiles() override;
  void AimAtCreatures() override;
  void AimAtListedTiles(const std::vector<int>& tags) override;
  void ShowRecoveredCreature(const MonsterRef& creature) override;

  void OpenShipSelection() override;
  void PlaceDecoration(int itemId) override;
  void OpenRecipe(int bookItemId) override;
  void OpenSearchClock(int magnifierItemId) override;
};

}  // namespace pallidora
