/*
 * Creates, opens and hides the three HUD panels as one group.
 */
#include "ui/hud/hud.h"

namespace pallidora::Hud {
namespace {

// Front to back.
constexpr UITAG kPanels[] = {UITAG::HomeScreen, UITAG::LeftfunctionButton, UITAG::FunctionButton};

void Hide(bool homeScreen, bool rainButton, bool leftColumn) {
  HomeScreen().HideMainScreen(homeScreen);
  RainButton().HideButton(rainButton);
  // Must come last: HideMainScreen also sets the left column's flag, and this call puts the
  // column's own value in its place.
  LeftColumn().HideButton(leftColumn);
}

}  // namespace

void Create() {
  for (const UITAG tag : kPanels) UI().GetUIController(tag);
  UI().HudHidingChanged.Connect(&HomeScreen(), Hide);
}

void Open() {
  for (const UITAG tag : kPanels) UI().Open(tag);
  UI().HideHomeScreen(false, false, false);
}

void EnterPlay() {
  Open();
  LeftColumn().UpdateEventButton();
}

}  // namespace pallidora::Hud
