/*
 * Turns what the item rules ask for into panels, map tools and effects. Messages, questions and
 * prizes go to pop-ups, aiming goes to the map tools, and the uses that need a view of their own
 * first close the open stack of panels and then start that view. Nothing is remembered between
 * calls: each method looks up the panel or manager that it needs when it runs.
 */
#include "app/screen_item_use_presenter.h"

#include "events/visitors/event_view_manager.h"
#include "map/camera/move_camera.h"
#include "map/creatures/animal_reaction.h"
#include "map/creatures/monster_view.h"
#include "map/creatures/monster_view_manager.h"
#include "map/decorations/decoration_view_manager.h"
#include "map/map_tools.h"
#include "ui/framework/text_pop_up.h"
#include "ui/framework/ui_manager.h"
#include "ui/screens/bag/ui_item_bag.h"
#include "ui/screens/recycling/decomposition_panel.h"
#include "ui/screens/rewards/prize_popups.h"
#include "ui/screens/rewards/ui_reward_popup.h"
#include "ui/screens/search/ui_monster_clock.h"

namespace pallidora {

// The namespace must be spelled out here and in the aiming methods below. The bare name would find
// the member itself, which would then call itself without end.
void ScreenItemUsePresenter::ShowMessage(const std::string& text) { pallidora::ShowMessage(text); }

void ScreenItemUsePresenter::Ask(const std::string& question, Action yes) { AskQuestion(question, std::move(yes)); }

void ScreenItemUsePresenter::CloseBag() { UI().CloseIfShown(UITAG::ItemBag); }

void ScreenItemUsePresenter::RefreshBagEntry(int itemId) {
  // The entry is touched only while the bag is on screen; a closed bag is left alone, and so Find
  // is not asked for a panel that is not shown.
  if (UI().IsShown(UITAG::ItemBag)) UI().Find<UIItemBag>(UITAG::ItemBag)->UpdateCertainItem(itemId);
}

void ScreenItemUsePresenter::ShowPrize(PlayerItem prize) {
  UI().GetUIController<UIRewardPopup>(UITAG::RewardPopup).Show(prize, 0, 0);
}

void ScreenItemUsePresenter::ShowCaughtItem(PlayerItem item) {
  UI().GetUIController<UIItemGetPopup>(UITAG::ItemGetPopup).Show(item);
}

void ScreenItemUsePresenter::ShowBoxPrize(PlayerItem item) {
  // Unlike the two pop-ups above, this one is given just the id and the quantity, not the whole
  // item.
  UI().GetUIController<UIBoxRewardPopup>(UITAG::BoxRewardPopup).Show(item.id, item.quantity);
}

void ScreenItemUsePresenter::AimAtTiles() { pallidora::AimAtTiles(); }

void ScreenItemUsePresenter::AimAtCreatures() { pallidora::AimAtCreatures(); }

void ScreenItemUsePresenter::AimAtListedTiles(const std::vector<int>& tags) { pallidora::AimAtListedTiles(tags); }

void ScreenItemUsePresenter::ShowRecoveredCreature(const MonsterRef& creature) {
  constexpr float kCameraSize = 3.4f, kFocusSeconds = 1;
  MonsterView* view = MonsterViewManager::Instance()->GetMonsterViewByMonsterData(creature);
  // A creature may have no view on the map at the moment. Then there is nothing to focus on, and
  // the emotion and the effect are left out as well.
  if (!view) return;
  view->Reaction().ShowEmotion(EmotionType::Love);
  MoveCamera::Instance()->CameraFocus(view->Object(), kCameraSize, kFocusSeconds);
  EventViewManager::Instance()->onPerformDNARecoverEffect(view->Object());
}

void ScreenItemUsePresenter::OpenShipSelection() { UI().Open(UITAG::EventSelect); }

void ScreenItemUsePresenter::PlaceDecoration(int itemId) {
  // The stack goes first, so that the map is clear when the decoration is drawn for placing.
  UI().CloseCurrentOpenedUIStack();
  DecorationViewManager::Instance()->OnDrawDecoration(itemId);
}

void ScreenItemUsePresenter::OpenRecipe(int bookItemId) {
  UI().CloseCurrentOpenedUIStack();
  // The order matters: were the stack closed after this call, the closing could take the recipe's
  // panel with it.
  UI().GetUIController<DecompositionPanel>(UITAG::DecompositionPanel).OpenRecipe(bookItemId);
}

void ScreenItemUsePresenter::OpenSearchClock(int magnifierItemId) {
  UI().CloseCurrentOpenedUIStack();
  UI().Open<UIMonsterClock>(UITAG::MonsterClock).SetToCertainMagnifier(magnifierItemId);
}

}  // namespace pallidora
