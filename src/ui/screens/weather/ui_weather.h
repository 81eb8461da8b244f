#pragma once

#include <vector>

#include "ui/framework/basic_ui_controller.h"

namespace pallidora {

class Image;
class Label;

// Today's weather, and the silhouettes of a few creatures that like it.
class UIWeather final : public BasicUIController {
 public:
  bool OpenUI() override;

  void Bind(TemplateBinder& bind) override;

 private:
  void Init();
  void OnClickClose() { CloseUI(); }

  Handle<Image> weatherImage;
  Handle<Label> description;
  std::vector<Handle<Image>> animalImage;
};

}  // namespace pallidora
