#pragma once

#include "engine/scene/component.h"
#include "ui/framework/ui_tag.h"

namespace pallidora {

// The base of every panel. It offers the action "CloseUI" to its template.
class BasicUIController : public Component {
 public:
  virtual bool OpenUI();
  virtual bool CloseUI();
  bool IsShown() const { return Object().IsActive(); }

  void Bind(TemplateBinder& bind) override;

  UITAG _UITag = UITAG::None;
  UIDisplayType _UIDisplayType = UIDisplayType::Normal;
  // Exempt from the cache rule: the panel lasts for the whole run.
  bool isCashe = false;
  // Drawn over every other panel, whatever its display type; for words that nothing may hide.
  bool isOverPanels = false;
};

}  // namespace pallidora
