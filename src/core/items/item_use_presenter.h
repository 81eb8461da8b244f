#pragma once

#include <string>
#include <vector>

#include "core/creatures/monster_data.h"
#include "engine/base/signal.h"
#include "foundation/tables/item_rows.h"

namespace pallidora {

// What the player sees while using an item. The defaults show nothing and answer every question with yes.
class ItemUsePresenter {
 public:
  virtual ~ItemUsePresenter() = default;

  virtual void ShowMessage(const std::string& /*text*/) {}
  virtual void Ask(const std::string& /*question*/, Action yes) { yes(); }

  virtual void CloseBag() {}
  virtual void RefreshBagEntry(int /*itemId*/) {}
  virtual void ShowPrize(PlayerItem) {}
  // Prizes caught on the map, which are in the bag already: in the item popup, and in the box reward popup.
  virtual void ShowCaughtItem(PlayerItem) {}
  virtual void ShowBoxPrize(PlayerItem) {}

  // The map tool is set already when one of these three is called.
  virtual void AimAtTiles() {}
  virtual void AimAtCreatures() {}
  virtual void AimAtListedTiles(const std::vector<int>& /*tags*/) {}
  virtual void ShowRecoveredCreature(const MonsterRef&) {}

  virtual void OpenShipSelection() {}
  // Each of these three closes the open panel first.
  virtual void PlaceDecoration(int /*itemId*/) {}
  virtual void OpenRecipe(int /*bookItemId*/) {}
  virtual void OpenSearchClock(int /*magnifierItemId*/) {}
};

}  // namespace pallidora
