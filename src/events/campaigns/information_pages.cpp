// The pages that tell of the fixed-date campaigns. All but Earth Hour's differ only in their templates.
#include "core/items/item_bag_manager.h"
#include "core/player/player.h"
#include "engine/templates/template_binder.h"
#include "engine/widgets/button.h"
#include "foundation/item_ids.h"
#include "foundation/text/localize.h"
#include "ui/framework/text_pop_up.h"
#include "ui/framework/ui_page_view.h"

namespace pallidora {
namespace {

// Pages to leaf through, from the first.
class EventUITemplate : public BasicUIController {
 public:
  // UpdateUI is virtual and runs before the base class opens the page, so an opening starts from
  // the first page with fresh state, in derived pages too.
  bool OpenUI() override {
    UpdateUI();
    return BasicUIController::OpenUI();
  }

  void Bind(TemplateBinder& bind) override {
    BasicUIController::Bind(bind);
    bind("pageview", pageview);
  }

 protected:
  virtual void UpdateUI() { pageview->JumpToPage(0); }

 private:
  Handle<UIPageView> pageview;
};

using SummerEventInfo = EventUITemplate;
using UIEarthDay = EventUITemplate;
using UIAnniversaryInfomation = EventUITemplate;
using UINewYear = EventUITemplate;
using UIMothersDayInfo = BasicUIController;
using UIPrideLayout = BasicUIController;

// Its last page hands out a gift, once.
class EarthHourInfo final : public EventUITemplate {
 public:
  void Bind(TemplateBinder& bind) override {
    EventUITemplate::Bind(bind);
    bind("claimButton", claimButton);
    bind.Action("OnClickClaimButton", &EarthHourInfo::OnClickClaimButton);
  }

 private:
  // A reference into the player's data, so the one accessor serves both to read the flag and to
  // set it.
  static bool& IsClaimed() { return Player::Data().seasonEventData.isGetEarthHourPolarBear; }

  // Keeps the jump to the first page, then disables the button if the gift has been taken.
  void UpdateUI() override {
    EventUITemplate::UpdateUI();
    claimButton->SetInteractable(!IsClaimed());
  }

  void OnClickClaimButton() {
    // The flag is set in the same step that tests it, before the item is added. A second click
    // finds it true and leaves without another gift.
    if (std::exchange(IsClaimed(), true)) return;
    ItemBagManager::Instance()->UpdateBag(Item::EarthHourPolarBear, 1);
    CloseUI();
    ShowMessage(Localize(Text::EarthHourGiftClaimed));
  }

  Handle<Button> claimButton;
};

}  // namespace

// Four of these names are aliases of EventUITemplate, so a change to that class reaches them all,
// and EarthHourInfo by inheritance.
PALLIDORA_COMPONENT(SummerEventInfo);
PALLIDORA_COMPONENT(UIEarthDay);
PALLIDORA_COMPONENT(UIAnniversaryInfomation);
PALLIDORA_COMPONENT(UINewYear);
PALLIDORA_COMPONENT(UIMothersDayInfo);
PALLIDORA_COMPONENT(UIPrideLayout);
PALLIDORA_COMPONENT(EarthHourInfo);

}  // namespace pallidora
