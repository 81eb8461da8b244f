#pragma once

#include <queue>

#include "foundation/tables/item_rows.h"
#include "ui/framework/basic_ui_controller.h"

namespace pallidora {

class Image;
class Label;

// Announces rewards that are paid already, one for each confirm: the items, then the energy, then the diamonds.
class UIRewardPopup final : public BasicUIController {
 public:
  void Show(PlayerItem item, int Energy, int Diamond);
  void PushRewardItem(PlayerItem item) { RewardItemQueue.push(item); }
  void PushRewardEnergy(int Energy) { RewardEnergy += Energy; }
  void PushRewardDiamond(int Diamond) { RewardDiamond += Diamond; }

  void Bind(TemplateBinder& bind) override;

 private:
  void OnClickComfirm() { UpdateUI(); }
  void UpdateUI();
  void Announce(SceneObject& area, const std::string& name);

  Handle<Label> Title, ItemCount, EnergyCount, DiamondCount;
  Handle<Image> ItemImage;
  Handle<SceneObject> ItemRoot, EnergyRoot, DiamondRoot;
  std::queue<PlayerItem> RewardItemQueue;
  int RewardEnergy = 0;
  int RewardDiamond = 0;
};

}  // namespace pallidora
