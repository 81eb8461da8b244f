#include "core/items/item_bag_manager.h"
#include "core/player/player.h"
#include "engine/templates/template_binder.h"
#include "foundation/item_ids.h"
#include "foundation/text/localize.h"
#include "foundation/text/text_ids.h"
#include "ui/framework/text_pop_up.h"
#include "ui/framework/ui_manager.h"

namespace pallidora {
namespace {

// The hunter's camp. Once a hunt, he gives a present to be left in peace.
class HunterView final : public Component {
 public:
  void Bind(TemplateBinder& bind) override { bind.Action("OnTap", &HunterView::OnTap); }

 private:
  void OnTap() {
    const EventRef hunt = Player::Instance()->_EventManager.GetEventData(IslandEventType::MonsterHunter);
    if (!hunt || hunt->Parameter <= 0 || !hunt->hasReward) return;
    // The present is the player's even if the camp is struck while the box is open.
    const Action take = Action::Unowned([hunt] {
      if (std::exchange(hunt->hasReward, false)) ItemBagManager::Instance()->UpdateBag(Item::Ghost, 1);
    });
    UI().GetUIController<TextPopUp>(UITAG::TextPopUp)
        .show(Localize(Text::HunterCampGift), take, {}, /*autoClose=*/true, /*OneOption=*/true,
              /*backgroundClose=*/false);
  }
};

}  // namespace

PALLIDORA_COMPONENT(HunterView);

}  // namespace pallidora
