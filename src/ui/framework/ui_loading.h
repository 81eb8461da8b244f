#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/templates/template.h"

namespace pallidora {

class UITextTypeEffect;
class Widget;

// The screen that stands while a save loads, with a random animal and a random tip.
class UILoading final : public Component {
 public:
  void OpenUI();
  void CloseUI();
  void SetLoadingType(int index);

  void Bind(TemplateBinder& bind) override;

 private:
  Sequence FadeOut();

  Handle<Widget> background;
  Handle<UITextTypeEffect> tipsText;
  Handle<SceneObject> animalLocate;
  std::vector<Template> loadingAnimal;
  std::vector<Color> loadingBgColor;
};

}  // namespace pallidora
