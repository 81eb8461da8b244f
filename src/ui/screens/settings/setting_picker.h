#pragma once

#include <string_view>
#include <vector>

#include "core/player/player_data.h"
#include "engine/templates/template.h"
#include "ui/framework/basic_ui_controller.h"

namespace pallidora {

// The name of a language in that language; "" for one that the game lacks.
std::string_view LanguageName(DeviceLanguage language);
std::string GraphicLevelName(GraphicLevel level);

// A list of choices over the settings screen, with a marker on the current one. A choice is saved at once.
class SettingPicker : public BasicUIController {
 public:
  bool OpenUI() override;
  bool CloseUI() override;

  void Bind(TemplateBinder& bind) override;

 protected:
  void AddItem(std::string_view content, bool isCurrent, Action choose);

 private:
  // Adds the items.
  virtual void Init() = 0;
  void SetCurrentSelect(SceneObject& item);
  void onClickClose() { CloseUI(); }

  Template itemPrefab;
  Handle<SceneObject> grid, dot;
  std::vector<Handle<SceneObject>> objectList;
};

class LanguageSelect final : public SettingPicker {
  void Init() override;
};

class GraphicLevelSelect final : public SettingPicker {
  void Init() override;
};

}  // namespace pallidora
