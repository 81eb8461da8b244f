#pragma once

#include <map>

#include "core/player/player_data.h"
#include "engine/graphics/sprite.h"
#include "engine/templates/template.h"
#include "ui/framework/basic_ui_controller.h"

namespace pallidora {

class UIItemBagIcon;
class UIItemInfoPanel;
class UIPageView;

// Everything the player holds, in pages, beside a card that tells of the chosen item and uses it.
class UIItemBag final : public BasicUIController {
 public:
  bool OpenUI() override;
  // After the count of one item has changed.
  void UpdateCertainItem(int itemID);

  void Bind(TemplateBinder& bind) override;

 private:
  static constexpr int IconPerPage = 15;

  void UpdateUI();
  // One a frame, so that a full bag opens as fast as an empty one.
  Sequence CreateIcons(std::vector<int> items);
  void IconClicked(int id, const SpriteRef& sp);

  Handle<UIPageView> pageview;
  Handle<UIItemInfoPanel> infoPanel;
  Handle<SceneObject> invitation;
  Template itemBagObject;
  std::map<int, Handle<UIItemBagIcon>> _icons;
};

}  // namespace pallidora
