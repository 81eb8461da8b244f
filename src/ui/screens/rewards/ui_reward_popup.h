#pragma once

#include <queue>

#include "ui/framework/basic_ui_controller.h"

namespace pallidora {

class Image;
class Label;

// Announces rewards that are paid already, one for each confirm: the items, then the energy, then the diamonds.
class UIRewardPopup final : public BasicUIController {
 public:
  void Show(int itemID, int Energy, int Diamond);
  void PushRewardItem(int itemID) { RewardItemQueue.push(itemID); }
  void PushRewardEnergy(int Energy) { RewardEnergy += Energy; }
  void PushRewardDiamond(int Diamond) { RewardDiamond += Diamond; }

  void Bind(TemplateBinder& bind) override;

 private:
  void OnClickComfirm() { UpdateUI(); }
  void UpdateUI();
  void Announce(SceneObject& area, const std::string& name);

  Handle<Label> Title, EnergyCount, DiamondCount;
  Handle<Image> ItemImage;
  Handle<SceneObject> ItemRoot, EnergyRoot, DiamondRoot;
  std::queue<int> RewardItemQueue;
  int RewardEnergy = 0;
  int RewardDiamond = 0;
};

}  // namespace pallidora
