/*
 * Gives panels their shared settings and their steps for opening and closing. Bind fixes the tag
 * and the display type, and both later calls depend on them. OpenUI and CloseUI switch the object
 * on or off and report to UIManager by type: a popup sets or clears the popup slot, a normal panel
 * goes through the opened-UI calls, and a unique panel reports nothing.
 */
#include "ui/framework/basic_ui_controller.h"

#include "engine/templates/template_binder.h"
#include "engine/widgets/widget.h"
#include "foundation/enum_names.h"
#include "ui/framework/ui_manager.h"

namespace pallidora {
namespace {

// The root of a panel's template: a box as large as the screen.
struct PanelRoot final : Widget {
  PanelRoot() { lengths[0] = lengths[1] = {Length::Kind::Fill}; }
};

}  // namespace

PALLIDORA_MARKUP(Element, "panel", PanelRoot);
PALLIDORA_COMPONENT(BasicUIController);

void BasicUIController::Bind(TemplateBinder& bind) {
  using enum UIDisplayType;
  // The object's name has to spell a UITAG enumerator, or the tag stays None.
  _UITag = EnumFromName<UITAG>(Object().Name()).value_or(UITAG::None);
  bind.Choice("display", _UIDisplayType, {{"Normal", Normal}, {"PopUp", PopUp}, {"Unique", Unique}});
  bind.Value("cached", isCashe);
  bind.Value("over-panels", isOverPanels);
  bind.Action("CloseUI", &BasicUIController::CloseUI);
}

bool BasicUIController::OpenUI() {
  Object().SetActive(true);
  if (_UIDisplayType == UIDisplayType::PopUp) UI().CurrentOpenedPopup = _UITag;
  // Opening the panel that already holds the normal slot returns false here and leaves the drawing
  // order alone.
  if (_UIDisplayType == UIDisplayType::Normal && UI().AddToOpenedUIStack(_UITag)) Object().SetAsLastSibling();
  return true;
}

bool BasicUIController::CloseUI() {
  Object().SetActive(false);
  if (_UIDisplayType == UIDisplayType::PopUp) UI().CurrentOpenedPopup = UITAG::None;
  if (_UIDisplayType == UIDisplayType::Normal) UI().RemoveFromOpenedUIStack(_UITag);
  return true;
}

}  // namespace pallidora
