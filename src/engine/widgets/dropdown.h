#pragma once

#include <string>
#include <vector>

#include "engine/templates/template.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"

namespace pallidora {

// A button that unfolds a list of options. Its template holds a text "caption", a widget "list", and a prototype
// "option" (a button with a text).
class Dropdown final : public Component {
 public:
  void ClearOptions();
  void AddOption(std::string_view text);
  int Value() const { return value; }

  void Bind(TemplateBinder& bind) override;

  // The player picked an option.
  Signal<> Changed;

 private:
  void Select(int index);

  Handle<Label> caption;
  Handle<SceneObject> list;
  Template option;
  std::vector<std::string> options;
  int value = 0;
};

}  // namespace pallidora
