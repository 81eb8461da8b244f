/*
 * Shows a card beside the chosen tile and lets the player rain on it, dry it or look up its
 * creatures. OpenUIWithTileGround sets the tile and its world position; LateUpdate then runs
 * UpdateUI again and again, so texts, prices, markers and placement follow the tile without any
 * notice of change. That is why the rain and sun handlers don't refresh the card themselves. The
 * creature list is different: ShowMonsterList builds it once when it opens, and a tap on an entry
 * is checked against the creatures present by then.
 */
#include "ui/screens/map_panels/ui_ground_info_panel.h"

#include <fmt/ranges.h>

#include <set>

#include "core/player/player.h"
#include "core/startup/game_controller.h"
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/templates/template_binder.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "foundation/image_loader.h"
#include "foundation/text/localize.h"
#include "map/cloud/cloud_manager.h"
#include "map/creatures/animal_reaction.h"
#include "map/creatures/monster_view.h"
#include "map/creatures/monster_view_manager.h"
#include "map/tiles/tile_view.h"
#include "ui/framework/ui_manager.h"

namespace pallidora {
namespace {

constexpr Color kLit{1, 1, 1, 1};
constexpr Color kDimmed{0.5f, 0.5f, 0.5f, 1};
constexpr int kLeastWaterToDry = 2;

// From the tile's centre to the card, in world units.
constexpr float kTileClearance = 1.1f;
// The edges of the screen that the card leaves to the HUD.
constexpr Insets kHudEdges{.before = {128, 116}, .after = {176, 32}};

// A merged tile stands for its whole area, which the player's record finds by the centre's
// coordinates; any other tile stands for itself alone.
TileList AreaOf(TileGround& tile) {
  const TileGroundData& record = tile._TileGroundData;
  if (!record.IsCombineGround) return {&tile};
  return Player::Instance()->GetCombineTileArea(record.CombineCenter_coorX, record.CombineCenter_coorY);
}

std::vector<MonsterRef> CreaturesOf(TileGround& tile) {
  std::vector<MonsterRef> creatures;
  for (const TileGround* member : AreaOf(tile))
    std::ranges::copy(member->GetMonsterData(), std::back_inserter(creatures));
  return creatures;
}

std::string HeightText(TileGround& tile) {
  // The set drops repeats and sorts by height ID, not by the number shown. Tiles with IDs 4, 2 and
  // 4 give two entries, that of 2 before that of 4.
  std::set<int> heights;
  for (const TileGround* member : AreaOf(tile)) heights.insert(member->_Height);
  std::vector<int> shown;
  for (const int height : heights) shown.push_back(Tables().GetGroundTableByID(height).displayHeight);
  return fmt::format("{}", fmt::join(shown, ","));
}

// An empty result means that no more water is needed, and ShowCost dims the button; a cost of 0
// still leaves it lit.
std::optional<int> CostToAddWater(const TileGround& tile) {
  return tile.GetRainWaterRequirement() > 0 ? std::optional(tile.GetRainEnergyRequirement()) : std::nullopt;
}

// Under the sea, rain and sun trade places.
std::optional<int> RainCost(const TileGround& tile) {
  // Fire is asked first, so rain on a burning tile is free even where the tile needs no water.
  if (tile.HasEffect(TileGroundEffectType::Fire)) return 0;
  if (!tile.isUnderSea()) return CostToAddWater(tile);
  return tile.GetSunWaterRequirement() > 0 ? std::optional(tile.GetSunEnergyRequirement()) : std::nullopt;
}

std::optional<int> SunCost(const TileGround& tile) {
  if (tile.isUnderSea()) return CostToAddWater(tile);
  // Water 1 gives no price, water 2 gives the sun's price.
  return tile._TileGroundData._Water >= kLeastWaterToDry ? std::optional(tile.GetSunEnergyRequirement()) : std::nullopt;
}

// Null for a creature that has no view on the map, which the callers here take as the sign that it
// is hidden.
MonsterView* ViewOf(const MonsterRef& creature) {
  return MonsterViewManager::Instance()->GetMonsterViewByMonsterData(creature);
}

}  // namespace

PALLIDORA_COMPONENT(UIGroundInfoPanel);

void UIGroundInfoPanel::WeatherButton::Bind(TemplateBinder& bind, const std::string& name) {
  bind(name, button);
  bind(name + "/picture", picture);
  bind(name + "/costIcon", costIcon);
  bind(name + "/cost", cost);
}

void UIGroundInfoPanel::WeatherButton::ShowCost(std::optional<int> energy) const {
  cost->SetText(energy ? std::to_string(*energy) : " ");
  for (const Handle<Widget>& part : {button, picture, costIcon}) part->SetTint(energy ? kLit : kDimmed);
}

void UIGroundInfoPanel::Bind(TemplateBinder& bind) {
  BasicUIController::Bind(bind);
  bind("card", card);
  bind("card", infoAnimator);
  bind("height/value", height);
  bind("water/value", water);
  bind("food/value", food);
  bind("toxicity/value", Toxic);
  bind("height/icon", IconGroup);
  bind("GroundTypeIcon", GroundTypeIcon);
  bind("eye/glyph", MonsterEyeButton);
  bind.Required("IconGroupSprite", IconGroupSprite);
  bind.Required("UnderSeaIconGroupSprite", UnderSeaIconGroupSprite);
  bind.Required("CloseEyeSprite", CloseEyeSprite);
  bind.Required("OpenEyeSprite", OpenEyeSprite);
  RainButton.Bind(bind, "RainButton");
  SunButton.Bind(bind, "SunButton");
  bind("markers", markers);
  bind("MonsterViewPanel", MonsterViewPanel);
  bind("MonsterIconGrid", MonsterIconGrid);
  bind("nobodyHere", nobodyHere);
  bind("animalIcon", animalIcon);
  bind("MonsterIconComponent", MonsterIconComponent);
  bind.Action("OnClickRain", &UIGroundInfoPanel::OnClickRain);
  bind.Action("OnClickSun", &UIGroundInfoPanel::OnClickSun);
  bind.Action("OnClickMonsterEye", &UIGroundInfoPanel::OnClickMonsterEye);
  bind.Action("OnClickClouseMonsterGrid", &UIGroundInfoPanel::OnClickClouseMonsterGrid);
}

void UIGroundInfoPanel::OpenUIWithTileGround(TileGround& data, Vec3 position) {
  // Set before OpenUI, since UpdateUI follows the handle without a check.
  tagetInfoTileGround = data;
  TargetPosition = position;
  // When the card is already open for another tile, it changes over without the entry animation.
  if (!isOpened()) {
    OpenUI();
    infoAnimator->SetTrigger("playEnterAnimation");
  }
  IconGroup->SetSprite(data.isUnderSea() ? UnderSeaIconGroupSprite : IconGroupSprite);
  ShowMonsterList(false);
  UpdateUI();
  Player::Instance()->SaveRecord();
}

bool UIGroundInfoPanel::CloseUI() {
  // Undoes what ShowMonsterList(true) hid, in case the card closes with the list open.
  UI().HideHomeScreen(false, false, false);
  Player::Instance()->SaveRecord();
  return BasicUIController::CloseUI();
}

void UIGroundInfoPanel::OnMapTapped(const TileGround* tile) {
  // A null tile also differs from the card's own, so passing null closes the card.
  if (isOpened() && tile != tagetInfoTileGround.Get()) CloseUI();
}

void UIGroundInfoPanel::UpdateUI() {
  TileGround& tile = *tagetInfoTileGround;
  height->SetText(HeightText(tile));
  water->SetNumber(tile._TileGroundData._Water);
  food->SetNumber(std::max(tile.GetRestFoodOnGround(), 0));
  Toxic->SetNumber(tile._TileGroundData._Toxic);
  GroundTypeIcon->SetSprite(ImageLoader::LoadGroundIcon(tile.Ground()));
  updateButtonState();
  UpdateMarkers();
  PlaceCard();
}

void UIGroundInfoPanel::updateButtonState() {
  RainButton.ShowCost(RainCost(*tagetInfoTileGround));
  SunButton.ShowCost(SunCost(*tagetInfoTileGround));
  SunButton.button->Object().SetActive(Player::Data().SunAvailable);
}

// To the right of the tile while it fits there, else to its left; and never off the screen.
void UIGroundInfoPanel::PlaceCard() {
  const Vec2 screen = Canvas::Area().Max();
  // Laid out before its size is read, since new texts can change it.
  card->Layout(screen);
  const Vec2 half = card->Size() / 2.f;
  const Vec2 least = kHudEdges.before + half, most = screen - kHudEdges.after - half;

  const Vec2 tileCenter = Canvas::FromWorld(TargetPosition);
  // The clearance is measured by converting a second world point, so it scales with the view. With
  // 80 for it and 200 for half a card, reach is 280.
  const float reach = Canvas::FromWorld(Vec2{TargetPosition} + Vec2{kTileClearance, 0}).x - tileCenter.x + half.x;
  // With a most.x of 1544 and a reach of 280, a tile at 1200 puts the card at 1480 on the right,
  // and a tile at 1400 puts it at 1120 on the left. A tile left of the middle keeps the card on
  // its right even if it doesn't fit there, and the clamp then pulls it back.
  const bool goesRight = tileCenter.x + reach <= most.x || tileCenter.x < (least.x + most.x) / 2;
  const Vec2 wanted = tileCenter + Vec2{goesRight ? reach : -reach, 0};
  // wanted is measured from the canvas corner and the local position from its middle, hence the
  // half screen.
  card->Object().SetLocalPosition(glm::clamp(wanted, least, most) - screen / 2.f);
}

void UIGroundInfoPanel::UpdateMarkers() {
  int used = 0;
  for (const MonsterRef& creature : CreaturesOf(*tagetInfoTileGround)) {
    const MonsterView* view = ViewOf(creature);
    if (!view) continue;
    // Markers are reused in order, so after five creatures a tile with three takes markers 0 to 2,
    // and the loop below hides 3 and 4.
    SceneObject& marker = used < markers->ChildCount() ? markers->Child(used) : animalIcon.Instantiate(*markers);
    marker.SetActive(true);
    marker.SetLocalPosition(Canvas::FromWorld(view->Reaction().Object().Position()) - Canvas::Area().Center());
    ++used;
  }
  for (; used < markers->ChildCount(); ++used) markers->Child(used).SetActive(false);
}

void UIGroundInfoPanel::OnClickRain() {
  if (Succeeded(tagetInfoTileGround->Rain(), Text::CannotRainMore))
    TileView::Of(*tagetInfoTileGround).PlayRainAnimation();
}

void UIGroundInfoPanel::OnClickSun() {
  if (Succeeded(tagetInfoTileGround->Sun(), Text::CannotDryMore)) TileView::Of(*tagetInfoTileGround).PlaySunAnimation();
}

// Tells the player why, if not.
bool UIGroundInfoPanel::Succeeded(ERROR_CODE result, int textAtBound) {
  const Vec2 finger = Input::Current().PointerInWorld();
  if (result == ERROR_CODE::ENERGY_NOT_ENOUGH) {
    UI().setTextmessage(finger, Localize(Text::NotEnoughEnergy));
    if (GameController::Instance()->CurrentGameState() != GameState::EGS_Opening)
      CloudManager::Instance()->talkWhenLackOfEnergy();
  } else if (result == ERROR_CODE::UPPERBOUND || result == ERROR_CODE::LOWERBOUND) {
    UI().setTextmessage(finger, Localize(textAtBound));
  }
  return result == ERROR_CODE::SUCCESS;
}

void UIGroundInfoPanel::ShowMonsterList(bool isOpen) {
  IsMonsterEyeOpen = isOpen;
  MonsterEyeButton->SetSprite(isOpen ? OpenEyeSprite : CloseEyeSprite);
  MonsterViewPanel->SetActive(isOpen);
  UI().HideHomeScreen(isOpen, isOpen, isOpen);

  // Emptied on closing as well, so no entry stays behind for a list that is no longer shown.
  MonsterIconGrid->DestroyChildren();
  if (!isOpen) return;
  for (const MonsterRef& creature : CreaturesOf(*tagetInfoTileGround)) {
    SceneObject& entry = MonsterIconComponent.Instantiate(*MonsterIconGrid);
    Image* icon = entry.FindInChildren<Image>();
    const std::string look = creature->_ViewIndex > 0 ? fmt::format("_Skin{}", creature->_ViewIndex) : "";
    icon->SetSprite(ImageLoader::LoadAnimalIconImage(creature->_MonsterID, look));
    icon->SetTint(ViewOf(creature) ? kLit : kDimmed);
    // The handler copies creature, because the vector it comes from ends with the loop.
    entry.Get<Button>().Clicked.Connect(icon, [this, creature, icon] { OnClickMonsterIconComponent(creature, *icon); });
  }
  nobodyHere->SetActive(MonsterIconGrid->ChildCount() == 0);
}

void UIGroundInfoPanel::OnClickMonsterEye() {
  Object().SetAsLastSibling();
  ShowMonsterList(!IsMonsterEyeOpen);
}

void UIGroundInfoPanel::OnClickMonsterIconComponent(const MonsterRef& data, Image& icon) {
  // It may have died or been taken away since the list was made; then there is nothing to show or hide.
  if (std::ranges::count(CreaturesOf(*tagetInfoTileGround), data) == 0) return;
  // Read before anything changes, so one tap shows a hidden creature and the next hides it.
  const bool shows = !ViewOf(data);
  data->SetShowState(shows);
  icon.SetTint(shows ? kLit : kDimmed);
  if (shows) {
    MonsterViewManager::Instance()->CreateSearchResultViewByData(data);
  } else {
    MonsterViewManager::Instance()->RemoveMonsterView(data);
    // Hiding one creature is enough to clear this flag; showing one doesn't set it here.
    Player::Data().isAnimalOn = false;
  }
}

void UIGroundInfoPanel::OnClickClouseMonsterGrid() {
  ShowMonsterList(false);
  Player::Instance()->SaveRecord();
}

}  // namespace pallidora
