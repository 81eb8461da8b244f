#pragma once

#include "engine/scene/component.h"
#include "engine/templates/template.h"

namespace pallidora {

// The looks of one species, over the encyclopaedia.
class SkinIllustration final : public Component {
 public:
  void Show(int id);
  void Close() { Object().SetActive(false); }

  void Bind(TemplateBinder& bind) override;

 private:
  Template IconPrefab;
  Handle<SceneObject> IconGrid;
};

}  // namespace pallidora
