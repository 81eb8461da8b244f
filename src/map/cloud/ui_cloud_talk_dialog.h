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
  // While a full screen or a message covers the map, the words wait, to be shown in full once it is free again.
  // Photo mode only hides them.
  static bool IsHeldBack();

  void CloudTalk(std::string_view st);

  void Bind(TemplateBinder& bind) override;

 private:
  void LateUpdate() override { FollowCloud(); }
  bool IsCovered() const;
  void FollowCloud();

  Handle<Widget> TalkDialog;
  Handle<Label> TalkDialogText;
  Handle<SceneObject> tail;
};

}  // namespace pallidora
