#pragma once

#include <vector>

#include "core/tiles/tile_ground.h"
#include "engine/graphics/sprite.h"
#include "engine/templates/template.h"
#include "ui/framework/basic_ui_controller.h"

namespace pallidora {

class Animator;
class Image;
class Label;
class Widget;

// The card beside the tile chosen in rain mode: what the tile holds, who lives there, and the price of rain and sun.
class UIGroundInfoPanel final : public BasicUIController {
 public:
  void OpenUIWithTileGround(TileGround& data, Vec3 position);
  bool isOpened() const { return IsShown(); }
  bool CloseUI() override;
  // A clean tap anywhere but on its own tile closes it.
  void OnMapTapped(const TileGround* tile);

  void Bind(TemplateBinder& bind) override;

 private:
  // The rain button or the sun button.
  struct WeatherButton {
    void Bind(TemplateBinder& bind, const std::string& name);
    // With no cost there is nothing left for it to do, and it is dimmed.
    void ShowCost(std::optional<int> energy) const;

    Handle<Widget> button, picture, costIcon;
    Handle<Label> cost;
  };

  // After the camera has moved, or the card would trail behind its tile.
  void LateUpdate() override { UpdateUI(); }
  void UpdateUI();
  void PlaceCard();
  void UpdateMarkers();
  void updateButtonState();

  void OnClickRain();
  void OnClickSun();
  bool Succeeded(ERROR_CODE result, int textAtBound);

  void ShowMonsterList(bool isOpen);
  void OnClickMonsterEye();
  void OnClickMonsterIconComponent(const MonsterRef& data, Image& icon);
  void OnClickClouseMonsterGrid();

  Handle<TileGround> tagetInfoTileGround;
  Vec3 TargetPosition{0, 0, 0};
  bool IsMonsterEyeOpen = false;

  Handle<Widget> card;
  Handle<Animator> infoAnimator;
  Handle<Label> height, water, food, Toxic;
  Handle<Image> GroundTypeIcon, IconGroup, MonsterEyeButton;
  SpriteRef IconGroupSprite, UnderSeaIconGroupSprite, CloseEyeSprite, OpenEyeSprite;
  WeatherButton RainButton, SunButton;
  Handle<SceneObject> markers, MonsterViewPanel, MonsterIconGrid, nobodyHere;
  Template animalIcon, MonsterIconComponent;
};

}  // namespace pallidora
