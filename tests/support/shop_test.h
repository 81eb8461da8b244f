#pragma once

#include "foundation/item_ids.h"
#include "foundation/text/localize.h"
#include "support/map_test.h"
#include "ui/framework/ui_manager.h"

namespace pallidora {

// A test of the screens on which the player spends diamonds and items. The clock of the simulation runs.
class ShopTest : public MapTest {
 protected:
  static constexpr int kSwiftMagnifier = 15;

  static PlayerData& Data() { return Player::Data(); }

  void OpenFromMenu(std::string_view entry) {
    game.Settle();
    if (!game.IsShown(fmt::format("HomeScreen/{}", entry))) game.Tap("HomeScreen/menu");
    game.Tap(fmt::format("HomeScreen/{}", entry));
  }

  void UseFromBag(int item) {
    OpenFromMenu("bag");
    game.Tap(fmt::format("item{}", item));
    game.Tap("useButton");
  }

  // Expects that text in the message box, and presses one of its buttons.
  void Answer(const std::string& text, std::string_view button = "yesButton") {
    game.RunUntil([&] { return UI().IsShown(UITAG::TextPopUp); }, 1);
    EXPECT_EQ(game.TextOf("TextPopUp/content"), text);
    game.Tap(button);
  }
};

}  // namespace pallidora
