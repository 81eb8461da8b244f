#pragma once

#include <vector>

#include "ui/framework/basic_ui_controller.h"

namespace pallidora {

class Image;
class Label;

// One material of an upgrade, and how much of it the player has.
class WindmillUpgradeItem final : public Component {
 public:
  void Init(int id, int amountRequire, int amountOwned);

  void Bind(TemplateBinder& bind) override;

 private:
  Handle<Image> Icon;
  Handle<Label> Quantity;
};

// What the windmill yields, and what its next level takes. Diamonds make up for whatever is missing.
class UIWindmillPanel final : public BasicUIController {
 public:
  bool OpenUI() override;

  void Bind(TemplateBinder& bind) override;

 private:
  void Init();
  void OnClickUpgrade();
  void OnConfirmUseDiamond();

  std::vector<Handle<WindmillUpgradeItem>> materialList;
  Handle<Label> EnergyCost, InformationText;
  Handle<Image> WindmillImage;
  // One of the two is shown.
  Handle<SceneObject> MaxLevelText, nextLevel;
};

}  // namespace pallidora
