#pragma once

#include "ui/framework/ui_manager.h"
#include "ui/hud/ui_function_button.h"
#include "ui/hud/ui_home_screen.h"
#include "ui/hud/ui_left_function_button.h"

// The three panels that stand over the map for the whole of play.
namespace pallidora::Hud {

// Makes the panels, closed. The others may be called only after this.
void Create();
// Opens and shows the panels, as they were.
void Open();
// Opens the panels on entering play, with an entry for each campaign that runs now. The entries are not redone until
// the next entry into play, as only then does a campaign that has begun get its progress.
void EnterPlay();

inline UIHomeScreen& HomeScreen() { return *UI().Find<UIHomeScreen>(UITAG::HomeScreen); }
inline UIFunctionButton& RainButton() { return *UI().Find<UIFunctionButton>(UITAG::FunctionButton); }
inline UILeftFunctionButton& LeftColumn() { return *UI().Find<UILeftFunctionButton>(UITAG::LeftfunctionButton); }

}  // namespace pallidora::Hud
