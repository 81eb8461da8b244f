#include "core/player/player.h"
#include "foundation/item_ids.h"
#include "support/staging.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_page_view.h"

namespace pallidora {
namespace {

constexpr DateTime kChristmas = MakeDateTime(2021, 12, 24, 12);

void OpenXmas(GameHarness& game, int page) {
  game.clock.Set(kChristmas);
  StartStaged(game, [] {
    Player::Data().ItemBag = {{Item::XmasGift, 6}, {Item::HedgehogRecipe, 1}, {Item::Ghost, 2},
                              {Item::Flour, 12},   {Item::Butter, 3},         {Item::Sugar, 1},
                              {Item::Snowman, 1},  {Item::XmasFlower, 1},     {Item::Ginger, 2}};
    Player::Data().seasonEventData.IsSnowmanComplete = true;
  });
  UIPageView& pages = *UI().Open(UITAG::Xmas).Object().FindInChildren<UIPageView>();
  game.Frame();
  pages.JumpToPage(page);
}

Staging XmasPage(std::string name, int page, std::string button = "") {
  return {std::move(name), [page, button](GameHarness& game) {
            OpenXmas(game, page);
            if (!button.empty()) game.Tap(button);
          }};
}

const Stagings kStagings{
    XmasPage("Xmas", 0),
    XmasPage("Xmas-ready", 3),
    XmasPage("Xmas-decorations", 4),
    XmasPage("Xmas-announcement", 4, "greeting"),
    XmasPage("Xmas-help", 0, "Xmas/help"),
};

}  // namespace
}  // namespace pallidora
