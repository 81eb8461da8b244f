/*
 * Stages the seasonal campaigns, on the map and in the Christmas panel. The map functions go
 * through VisitOn, which sets the clock before play starts, so that the game begins on a day of
 * the campaign. They then add prefabs with Put and fix moving things at chosen places. The panel
 * stagings go through OpenXmas, which fills the bag, opens the panel and turns to a page.
 */
#include "core/player/player.h"
#include "engine/animation/animator.h"
#include "events/campaigns/christmas/elf_object.h"
#include "events/campaigns/christmas/xmas_event_manager.h"
#include "events/campaigns/gift_messenger.h"
#include "events/campaigns/new_year/chinese_new_year_manager.h"
#include "events/campaigns/sky/falling_object.h"
#include "events/campaigns/sky/fourth_anniversary_controller.h"
#include "events/campaigns/sky/hurrican_object.h"
#include "events/campaigns/sky/shooting_meteor_controller.h"
#include "events/campaigns/sky/shooting_star_controller.h"
#include "foundation/item_ids.h"
#include "support/planets.h"
#include "support/staging.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_page_view.h"

namespace pallidora {
namespace {

constexpr DateTime kChristmas = MakeDateTime(2021, 12, 24, 12);

void OpenXmas(GameHarness& game, int page) {
  game.clock.Set(kChristmas);
  StartStaged(game, [] {
    // Assigning the whole bag replaces what StartStaged put there, so the panel counts exactly
    // these items.
    Player::Data().ItemBag = {{Item::XmasGift, 6}, {Item::HedgehogRecipe, 1}, {Item::Ghost, 2},
                              {Item::Flour, 12},   {Item::Butter, 3},         {Item::Sugar, 1},
                              {Item::Snowman, 1},  {Item::XmasFlower, 1},     {Item::Ginger, 2}};
    Player::Data().seasonEventData.IsSnowmanComplete = true;
  });
  UIPageView& pages = *UI().Open(UITAG::Xmas).Object().FindInChildren<UIPageView>();
  // The page view goes through one frame after opening before it is told to jump.
  game.Frame();
  pages.JumpToPage(page);
}

Staging XmasPage(std::string name, int page, std::string button = "") {
  return {std::move(name), [page, button](GameHarness& game) {
            OpenXmas(game, page);
            // The tap follows the jump, so the button may sit on the chosen page, as greeting does
            // on page 4.
            if (!button.empty()) game.Tap(button);
          }};
}

void VisitOn(GameHarness& game, DateTime time, Vec2 center) {
  game.clock.Set(time);
  game.StartPlaying([] {
    GrowingPlanet();
    Populate(60);
  });
  game.LookAt(center, 4.2f);
  game.RunFor(3, 1.f / 30);
}

SceneObject& Put(std::string_view prefab, Vec2 place) {
  // The y also serves as the depth, as it does for the decorations of a player.
  return Template(prefab).Instantiate(Scene::Current().Root(), {place, place.y});
}

void ChristmasMap(GameHarness& game) {
  VisitOn(game, kChristmas, {12, 6});
  const GiftMessenger& santa = *XmasEventManager::Instance()->Santa;
  // The messenger must be in flight before the scene is dressed, since its figure is moved at the
  // end.
  game.RunUntil([&] { return santa.IsFlying(); });
  Put("DecorationPrefab/XmasForestTree", {9.9f, 5.9f});
  Put("DecorationPrefab/XmasFlower", {10.9f, 5.2f});
  Put("DecorationPrefab/XmasRainForestTree", {15.4f, 6.2f});
  const Vec2 snowman = Put("DecorationPrefab/Snowman", {12.6f, 5.6f}).Position();
  SceneObject& elf = Put("DecorationPrefab/Elf", snowman);
  // Put gave the elf a depth equal to its y of 5.6, the same as the snowman's. A depth of 0 sets
  // the two apart.
  elf.SetPosition(Vec3{snowman, 0});
  elf.Get<ElfObject>().Init(*Player::Instance()->TileAt(snowman), nullptr, 0, 0);
  elf.Get<Animator>().SetTrigger("HasSnowman");
  game.RunFor(0.6f);
  // Placed after the last run of this function, so none of its frames can carry the figure away
  // again.
  santa.Object().Find("figure")->SetPosition(Vec2{19, 3.8f});
}

void NewYearMap(GameHarness& game) {
  VisitOn(game, MakeDateTime(2022, 2, 1, 12), {15, 8});
  ChineseNewYearManager::Instance()->UpdateNianShadow(15.6f, 7);
  Put("ChineseNewYear/FieryTree", {13, 6.4f});
  Put("ChineseNewYear/Firecracker", {17.8f, 7});
  Put("ChineseNewYear/Fireworks", {12, 7.4f});
  Put("ChineseNewYear/Fireworks", {19, 7.6f});
  game.RunFor(1.4f);
}

void SkyMap(GameHarness& game) {
  VisitOn(game, MakeDateTime(2021, 10, 25, 12), {11, 6});
  SceneObject& root = Scene::Current().Root();
  // The controller and its current object are used unchecked, so the day given to VisitOn has to
  // be one on which both exist.
  root.FindInChildren<FourthAnniversaryController>()->currnetHurricanObject->Object().SetPosition(Vec2{13, 5.6f});
  const auto hold = [](SceneObject& falling, Vec2 place) {
    // Replaces whatever position the generator chose.
    falling.SetPosition(place);
    falling.Get<FallingObject>().Init(0, {0, 0, 0});
  };
  hold(root.FindInChildren<ShootingMeteorController>()->GenerateShootingMeteor(), {15.6f, 4});
  hold(Put("Sky/ShootingStars", {0, 0}).Get<ShootingStarController>().GenerateShootingStar(), {6.4f, 7.4f});
}

const Stagings kStagings{
    {"map-christmas", ChristmasMap, true},
    {"map-new-year", NewYearMap, true},
    {"map-sky", SkyMap, true},
    XmasPage("Xmas", 0),
    XmasPage("Xmas-ready", 3),
    XmasPage("Xmas-decorations", 4),
    XmasPage("Xmas-announcement", 4, "greeting"),
    XmasPage("Xmas-help", 0, "Xmas/help"),
};

}  // namespace
}  // namespace pallidora
