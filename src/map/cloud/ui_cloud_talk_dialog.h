#pragma once

#include <string_view>

#include "ui/framework/basic_ui_controller.h"

namespace pallidora {

class Label;
class Widget;

// The guide cloud's speech bubble, drawn over every panel. It follows the cloud as far as the edge of the screen, so it
// can always be read.
class UICloudTalkDialog final : public BasicUIController {
 public:
  void CloudTalk(std::string_view st);

  void Bind(TemplateBinder& bind) override;

 private:
  void LateUpdate() override { FollowCloud(); }
  void FollowCloud();

  Handle<Widget> TalkDialog;
  Handle<Label> TalkDialogText;
  Handle<SceneObject> tail;
};

}  // namespace pallidora
