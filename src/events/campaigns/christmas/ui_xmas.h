/*
 * Declares the Christmas screen, whose pages each pair a creature with the widgets bound for it.
 * Click handlers change the bag or what is shown, and UpdateUI copies the bag's state back into
 * the widgets.
 */
#pragma once

#include "engine/templates/template.h"
#include "ui/framework/basic_ui_controller.h"

namespace pallidora {

class Animator;
class Label;
class UIPageView;
class XmasAnnoucement;
struct HolidayCreature;

// The Christmas screen: Santa's gifts to open, a page for each holiday creature, and the decorations for sale.
class UIXmas final : public BasicUIController {
 public:
  bool OpenUI() override;
  void UpdateUI();

  void Bind(TemplateBinder& bind) override;

 private:
  struct CreaturePage {
    // Points into kHolidayCreatures, so it stays valid for the whole run.
    const HolidayCreature* creature;
    Handle<Label> title{};
    Handle<SceneObject> CompositionPanel{}, ReviveButton{}, materials{};
  };

  void UpdateMaterialCount(const CreaturePage& page);
  void OnClickCombine(const HolidayCreature& creature);
  void OnClickRevive(const HolidayCreature& creature);
  void OnClickGift();
  // A toggle: a second click brings the pages back.
  void OnClickInfo() { ShowHint(!HintPanel->IsActive()); }
  void OnClickClose() { CloseUI(); }
  void ShowHint(bool isShown);
  static void ShowItemNotEnough(int itemID);
  Sequence PlayCombineAnimation(const HolidayCreature* creature);
  Sequence PlayGachaAnimation();

  Handle<UIPageView> pageview;
  Handle<SceneObject> ScrollViewPanel, HintPanel;
  Handle<Label> GiftCount;
  Handle<Animator> GiftGachaAnimator;
  Handle<XmasAnnoucement> announcement;
  Template material;
  // Filled by Bind, in the order of kHolidayCreatures.
  std::vector<CreaturePage> pages;
};

}  // namespace pallidora
