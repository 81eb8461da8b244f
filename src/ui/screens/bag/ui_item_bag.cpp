/*
 * Shows the held items as pages of icons and passes a tapped one to the info card. UpdateUI
 * rebuilds everything from the bag manager, while UpdateCertainItem touches a single icon where it
 * can. Icons are made over several frames by CreateIcons, so _icons may be incomplete at any
 * moment and is looked up with care.
 */
#include "ui/screens/bag/ui_item_bag.h"

#include "core/items/item_bag_manager.h"
#include "engine/templates/template_binder.h"
#include "engine/widgets/button.h"
#include "foundation/item_ids.h"
#include "ui/framework/ui_page_view.h"
#include "ui/screens/bag/ui_item_bag_icon.h"
#include "ui/screens/bag/ui_item_info_panel.h"

namespace pallidora {

PALLIDORA_COMPONENT(UIItemBag);

void UIItemBag::Bind(TemplateBinder& bind) {
  BasicUIController::Bind(bind);
  bind("pageview", pageview);
  bind("infoPanel", infoPanel);
  bind("invitation", invitation);
  bind("itemBagObject", itemBagObject);
  bind.Action("OnClickCloseUI", &UIItemBag::CloseUI);
}

bool UIItemBag::OpenUI() {
  BasicUIController::OpenUI();
  infoPanel->Object().SetActive(false);
  invitation->SetActive(true);
  UpdateUI();
  pageview->JumpToPage(0);
  return true;
}

void UIItemBag::UpdateUI() {
  // A CreateIcons still running would go on adding icons from the old list, so it is stopped
  // before the map is emptied.
  StopAllSequences();
  for (const auto& [id, icon] : std::exchange(_icons, {})) icon->Object().Destroy();
  std::vector<int> items;
  for (const auto& [id, count] : ItemBagManager::Instance()->bag()) {
    if (id <= Item::LastShownInBag && count > 0) items.push_back(id);
  }
  pageview->SetMaxPage(UIPageView::PagesFor(std::ssize(items), IconPerPage));
  pageview->MoveToPage(pageview->CurrentPage());
  Run(CreateIcons(std::move(items)));
}

Sequence UIItemBag::CreateIcons(std::vector<int> items) {
  for (int place = 0; place < std::ssize(items); ++place) {
    co_await EndOfFrame();
    const int id = items[place];
    // The place in the list decides the page: places 0 to 14 are on page 0, and place 15 starts
    // page 1.
    auto& icon = itemBagObject.Instantiate(pageview->Page(place / IconPerPage)).Get<UIItemBagIcon>();
    icon.SetItemID(id);
    // The card may already be open on this item when the bag is rebuilt, so the mark is restored
    // here.
    icon.SetSelected(infoPanel->IsShowing(id));
    icon.Get<Button>().Clicked.Connect(this, [this, id, picture = icon.Picture()] { IconClicked(id, picture); });
    _icons[id] = icon;
  }
}

void UIItemBag::UpdateCertainItem(int itemID) {
  const bool isHeld = ItemBagManager::Instance()->CheckItemQuantity(itemID) > 0;
  // A held item with no icon needs a full rebuild to find its place among the others. One that is
  // neither held nor shown needs nothing.
  if (!_icons.contains(itemID)) {
    if (isHeld) UpdateUI();
  } else if (isHeld) {
    _icons[itemID]->UpdateQuantity(itemID);
  } else {
    _icons.extract(itemID).mapped()->Object().Destroy();
  }
}

void UIItemBag::IconClicked(int id, const SpriteRef& sp) {
  for (const auto& [item, icon] : _icons) icon->SetSelected(item == id);
  invitation->SetActive(false);
  infoPanel->Object().SetActive(true);
  infoPanel->SetItemID(id, sp);
}

}  // namespace pallidora
