#pragma once

#include <string>

#include "engine/scene/component.h"

namespace pallidora {

// Types into the text on its own object, a character at a time.
class UITextTypeEffect final : public Component {
 public:
  // Each replaces the run before it.
  void StartType(std::string content);
  void SetText(std::string_view content);

  void Bind(TemplateBinder& bind) override;

 private:
  Sequence Type(std::string story);

  float typeInterval = 0.125f;
};

}  // namespace pallidora
