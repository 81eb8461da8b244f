#pragma once

#include "engine/templates/template.h"
#include "ui/framework/basic_ui_controller.h"

namespace pallidora {

class Button;
class CollectEventHint;
class Image;
class Label;
struct MergeEventTableData;

// A merge campaign: its gifts are opened here for materials, and its products lead to their recipes.
class UIMergeEventPanel final : public BasicUIController {
 public:
  using BasicUIController::OpenUI;
  // False, and the panel stays as it was, for an id that no campaign runs.
  bool OpenUI(int id);
  bool Init(int id);

  void Bind(TemplateBinder& bind) override;

 private:
  Template GiftTemplate() const;
  void ShowPage(const SceneObject& page);
  void OnClickMergeItem(int mergeID);
  void UpdateGachaButtonState();
  void OnClickDrawGacha(int times);
  void OnClickMerge();
  void OnClickTutorial();
  void OnClickProbability();
  void CloseHint() { ShowPage(*EventPanel); }
  void CloseProbability() { ShowPage(*EventPanel); }
  void Close();

  Handle<Label> EventName, EventDesc, GachaTitle, MergeTitle, ChooseMergeItemName, ChooseMergeItemDetail, GachaQuantity;
  Handle<Image> ChooseMergeItem;
  Handle<Button> GachaButton, MultipleGachaButton;
  Handle<SceneObject> GachaRedDot, MultipleGachaRedDot, EventPanel, ProbabilityPanel, MergeInfoLayout;
  Handle<SceneObject> GachaPrefabAnchor, MergeLayout, ProbabilityLayout;
  Handle<CollectEventHint> HintPanel;
  Template MergeIconPrefab, ProbabilityPrefab;

  const MergeEventTableData* campaign = nullptr;
  int cacheMergeID = 0;  // the recipe of the chosen product
};

}  // namespace pallidora
