#pragma once

#include "ui/framework/basic_ui_controller.h"

namespace pallidora {

// The season's greeting. It has no tag: it is part of the Christmas screen, and lies over it.
class XmasAnnoucement final : public BasicUIController {
 public:
  void OnClickUI() { OpenUI(); }

  void Bind(TemplateBinder& bind) override;

 private:
  void OnClickClose() { CloseUI(); }
};

}  // namespace pallidora
