#pragma once

#include <vector>

#include "engine/templates/template.h"
#include "ui/framework/basic_ui_controller.h"

namespace pallidora {

class Animator;
class Image;
class Label;

// Cleans the globe decoration in three steps, for crafting materials.
class UIGlobe final : public BasicUIController {
 public:
  using BasicUIController::OpenUI;
  // `GlobeID` is the item of the stage to be cleaned.
  bool OpenUI(int GlobeID);

  void Bind(TemplateBinder& bind) override;

 private:
  void UpdateUI(int GlobeID);
  void UpdateMaterialComponent();
  void OnClickCleanButton();
  void AdvanceFirstGlobe();
  void ShowResult(bool isDone);

  Handle<Label> Title;
  Handle<Image> picture;
  Handle<Animator> CelebrateAnimator;
  Handle<SceneObject> MaterialComponent, CleanButton, ResultButton;
  Template material;
  int CurrentGlobe = 0;
};

}  // namespace pallidora
