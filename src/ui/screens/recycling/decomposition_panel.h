#pragma once

#include <map>

#include "engine/templates/template.h"
#include "foundation/game_enums.h"
#include "ui/framework/basic_ui_controller.h"

namespace pallidora {

class Image;
class Label;
struct PlayerItem;
class UICompositionPanel;
class UIPageView;

// The recycling ship's panel. On its first tab a piece of litter is taken apart for the material that the player
// guesses it holds; its second tab is crafting.
class DecompositionPanel final : public BasicUIController {
 public:
  // Opens on the recycling tab.
  bool OpenUI() override;
  void Init() { OpenUI(); }
  void OnClickDecompositionPanel();
  void OnClickCompositionPanel();
  // Opens on the crafting tab, with that book chosen.
  void OpenRecipe(int bookItemId);

  void Bind(TemplateBinder& bind) override;

 private:
  static constexpr int IconPerPage = 9;

  void ShowTab(bool isCrafting);
  void UpdatePage();
  void InitPlayerItem();
  void SetDecompositionItem(int itemID);
  void SetDecompositionType(int material);
  void OnClickDecomposition();
  static void OnClickADRewarded();
  void OnClickConfirmDecomposition();
  void Decomposition(int itemId, DecompositionType recycleType);
  void OnOpenResultPanel(PlayerItem gain);
  void OnClickClose();

  Handle<SceneObject> DecompositionPressGroup, CompositionPressGroup, DecompositionLayout, NothingToRecycle;
  Handle<SceneObject> confirmPopup, resultPopup;
  Handle<UICompositionPanel> CompositionLayout;
  Handle<UIPageView> pageview;
  Handle<Label> remainTimes, ResultText, resultAmount;
  Handle<Image> decompositionResult, decompositionGradient, itemImage;
  Template playerItemPrefab;
  std::vector<Handle<SceneObject>> typeIndicators;
  std::map<int, Handle<SceneObject>> itemIndicators;

  int currentSelectItemID = 0;
  DecompositionType currentSelectType = DecompositionType::None;
};

}  // namespace pallidora
