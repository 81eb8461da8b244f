#pragma once

#include "engine/templates/template.h"
#include "ui/framework/basic_ui_controller.h"

namespace pallidora {

class Widget;

// The decorations in the bag, ready to be put down, and the buttons that float under the one being arranged.
class UIDecorationPanel final : public BasicUIController {
 public:
  bool OpenUI() override;
  bool CloseUI() override;
  // Without a target, the buttons keep the one they have.
  void SetButtonState(bool isOpen, SceneObject* target);

  void Bind(TemplateBinder& bind) override;

 private:
  void OnCreate() override;
  void LateUpdate() override;
  // From the middle of the canvas.
  static Vec2 TranslateWorldToView(Vec3 worldPos);

  void OnClickDecoration(int itemID);
  void OnClickConfirm();
  void OnClickCancel();
  void OnClickRecycle();
  void OnClickClose() { CloseUI(); }

  Handle<Widget> ButtonGroup;
  Handle<SceneObject> DecorationListGrid, targetObject;
  Template DecorationListComponet;
};

}  // namespace pallidora
