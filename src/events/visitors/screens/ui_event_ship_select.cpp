/*
 * Lets the player leaf through visitors and call the one in view in exchange for a conch. A table
 * ties each page to its call and its excuse, and one index selects from both the pages and the
 * table, so that the button calls the visitor on show. The conch is spent only when the call
 * succeeds, and the window closes either way.
 */
#include "core/items/item_bag_manager.h"
#include "core/player/player.h"
#include "engine/templates/template_binder.h"
#include "engine/widgets/label.h"
#include "foundation/item_ids.h"
#include "foundation/text/localize.h"
#include "foundation/text/text_ids.h"
#include "ui/framework/basic_ui_controller.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_page_view.h"

namespace pallidora {
namespace {

struct Summons {
  const char* page;
  bool (EventManager::*call)();
  int excuse;  // the text for when the ship does not come
};

// The order here is the order of the pages. A new row gets its binding and its dot through
// kPageCount, but the template must hold a page of that name.
constexpr Summons kSummonses[] = {
    {"TourGroup", &EventManager::CallTourGroup, Text::TourGroupCannotCome},
    {"Bulldozer", &EventManager::CallBulldozer, Text::None},
    {"Gardener", &EventManager::CallGardener, Text::GardenerCannotCome},
    {"Hotel", &EventManager::CallHotel, Text::None},
    {"Ape", &EventManager::CallApe, Text::ApeCannotCome},
    {"MonsterHunter", &EventManager::CallMonsterHunter, Text::HunterCannotCome},
    {"EventShop", &EventManager::CallEventStore, Text::None},
};
constexpr int kPageCount = std::ssize(kSummonses);

// Leafs through the visitors that a conch can call.
class UIEventShipSelect final : public BasicUIController {
 public:
  bool OpenUI() override {
    const bool hasHotel = Player::Instance()->_EventManager.HasEvent(IslandEventType::Hotel);
    HotelContent->SetText(Localize(hasHotel ? Text::CallHotelToBuyBack : Text::CallHotel));
    pageDots->SetPageCount(kPageCount);
    // This also hides the other pages before the window opens.
    Show(index);
    return BasicUIController::OpenUI();
  }

  void Bind(TemplateBinder& bind) override {
    BasicUIController::Bind(bind);
    for (int page = 0; page < kPageCount; ++page) bind(kSummonses[page].page, pages[page]);
    bind("Hotel/content", HotelContent);
    bind("pageDots", pageDots);
    bind.Action("OnClickPrevious", &UIEventShipSelect::OnClickPrevious);
    bind.Action("OnClickNext", &UIEventShipSelect::OnClickNext);
    bind.Action("onClickCallEventShip", &UIEventShipSelect::onClickCallEventShip);
    bind.Action("OnClickCloseUI", &UIEventShipSelect::OnClickCloseUI);
  }

 private:
  void OnClickPrevious() { Show(index - 1); }
  void OnClickNext() { Show(index + 1); }
  void OnClickCloseUI() { CloseUI(); }

  void Show(int wanted) {
    // Adding the count keeps the remainder from turning negative: back from page 0 gives (-1 + 7)
    // % 7 = 6, the last page, and on from page 6 gives 14 % 7 = 0.
    index = (wanted + kPageCount) % kPageCount;
    for (int page = 0; page < kPageCount; ++page) pages[page]->SetActive(page == index);
    // The dots count from 1, the pages from 0.
    pageDots->selectPage(index + 1);
  }

  void onClickCallEventShip() {
    Player& player = *Player::Instance();
    const Summons& summons = kSummonses[index];
    // A call through a member pointer needs the inner parentheses, because the call itself would
    // otherwise bind first.
    if ((player._EventManager.*summons.call)()) {
      ItemBagManager::Instance()->UpdateBag(Item::Conch, -1);
      player.VisitorsChanged.Emit();
      player.UpdateMissionProgress(MissionType::Conch);
    } else {
      UI().PushMessage(Localize(summons.excuse));
    }
    CloseUI();
  }

  Handle<SceneObject> pages[kPageCount];
  Handle<Label> HotelContent;
  Handle<UIPageViewDot> pageDots;
  int index = 0;
};

}  // namespace

PALLIDORA_COMPONENT(UIEventShipSelect);

}  // namespace pallidora
