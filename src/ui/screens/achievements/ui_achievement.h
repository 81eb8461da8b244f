#pragma once

#include <map>

#include "engine/templates/template.h"
#include "ui/framework/basic_ui_controller.h"

namespace pallidora {

class AchievementItem;
class UIPageView;

// Every achievement with its progress. A tap on a tier that is reached claims its diamond.
class UIAchievement final : public BasicUIController {
 public:
  bool OpenUI() override;
  void UpdateItems();
  void ItemClicked(int id);

  void Bind(TemplateBinder& bind) override;

 private:
  void OnEnable() override;
  void Update() override;
  Sequence BuildRows();
  void onClickClose() { CloseUI(); }

  std::map<int, Handle<AchievementItem>> _item;
  bool init = false;
  float _StayTimer = 0;

  Handle<UIPageView> pageview;
  Template AchievementItemObject;
};

}  // namespace pallidora
