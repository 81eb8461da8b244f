#pragma once

#include "ui/framework/basic_ui_controller.h"

namespace pallidora {

// The story's last question: to clean the planet of visitors, pollution and apes, or to leave it as it is.
class EndingLayout final : public BasicUIController {
 public:
  void Bind(TemplateBinder& bind) override;

 private:
  void OnClean();
  void OnCancel() { EndStory(); }
  void EndStory();
};

}  // namespace pallidora
