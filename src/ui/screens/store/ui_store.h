#pragma once

#include <string>

#include "core/player/player.h"
#include "engine/templates/template.h"
#include "ui/framework/basic_ui_controller.h"

namespace pallidora {

class Label;
class UIPageView;

// Sells energy, windmill levels, map tools and gifts for diamonds.
class UIStore final : public BasicUIController {
 public:
  // Counted from 1.
  void SetPage(int page);

  void Bind(TemplateBinder& bind) override;

 private:
  struct EnergyPack;
  struct ItemGood;

  void OnEnable() override;
  void Update() override;

  // Says so when the diamonds fall short.
  static bool Pay(std::string name, int price, PriceReport report);
  static void BuyEnergy(const EnergyPack& pack);
  void BuyItem(const ItemGood& good);
  void BuyWindmillLevel();
  void OnClickProbabiltyText();
  void CloseProbabiltyText();

  Handle<SceneObject> MainPanel, ProbabiltyPanel, oddsList;
  Handle<UIPageView> productPageview;
  Handle<Label> EnergyText, CoinText, windmillPrice;
  Template oddsEntry;
};

}  // namespace pallidora
