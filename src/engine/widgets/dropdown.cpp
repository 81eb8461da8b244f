/*
 * Keeps one instantiated button for each option string. A tap on one stores its index, shows its
 * text as the caption and folds the list; adding options emits nothing.
 */
#include "engine/widgets/dropdown.h"

#include "engine/templates/template_binder.h"

namespace pallidora {

PALLIDORA_COMPONENT(Dropdown);

void Dropdown::Bind(TemplateBinder& bind) {
  bind("caption", caption);
  bind("list", list);
  bind("option", option);
  bind.Event("on-change", Changed);
  bind.Action("Unfold", [this] { list->SetActive(!list->IsActive()); });
}

void Dropdown::ClearOptions() {
  options.clear();
  list->DestroyChildren();
  caption->SetText("");
  value = 0;
}

void Dropdown::AddOption(std::string_view text) {
  SceneObject& entry = option.Instantiate(*list);
  entry.FindInChildren<Label>()->SetText(text);
  // The index is captured before the string is appended, so the first entry gets 0.
  entry.Get<Button>().Clicked.Connect(this, [this, index = static_cast<int>(options.size())] { Select(index); });
  options.emplace_back(text);
  caption->SetText(options[value]);
}

void Dropdown::Select(int index) {
  value = index;
  caption->SetText(options[value]);
  list->SetActive(false);
  Changed.Emit();
}

}  // namespace pallidora
