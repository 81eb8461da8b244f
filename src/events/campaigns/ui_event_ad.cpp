#include <memory>

#include "core/items/item_bag_manager.h"
#include "core/player/player.h"
#include "engine/templates/template_binder.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "foundation/image_loader.h"
#include "foundation/item_ids.h"
#include "foundation/saturate.h"
#include "services/ads/ad_manager.h"
#include "ui/framework/ui_manager.h"

namespace pallidora {
namespace {

// The event box: one filling after another, unlocked by a rewarded offer once a day, or by a key, or for diamonds.
class UIEventAD final : public BasicUIController {
 public:
  bool OpenUI() override {
    Init();
    return BasicUIController::OpenUI();
  }

  void Bind(TemplateBinder& bind) override {
    BasicUIController::Bind(bind);
    bind("ItemPrefab", ItemPrefab);
    bind("ItemGrid", ItemGrid);
    bind("ADUnlockButton", ADUnlockButton);
    bind("ItemUnlockButton", ItemUnlockButton);
    bind("DiamondUnlockButton", DiamondUnlockButton);
    bind("DiamondUnlockButton/price", price);
    bind.Action("OnClickADUnlock", OnClickADUnlock);
    bind.Action("OnClickItemUnlock", OnClickItemUnlock);
    bind.Action("OnClickDiamondUnlock", OnClickDiamondUnlock);
  }

 private:
  static const std::vector<PlayerItem>& Filling() { return Tables().GetEventADReward(Player::Data().EventADCounter); }
  static bool HasKey() { return ItemBagManager::Instance()->CheckItemQuantity(Item::EventBoxKey) > 0; }
  static int Price() { return Tables()._ItemTable.at(Item::EventBoxKey).Value; }

  void Init() {
    ItemGrid->DestroyChildren();
    for (const PlayerItem& reward : Filling()) {
      SceneObject& entry = ItemPrefab.Instantiate(*ItemGrid);
      entry.FindInChildren<Image>()->SetSprite(ImageLoader::LoadItemImage(reward.id));
      entry.FindInChildren<Label>()->SetNumber(reward.quantity);
    }
    ADUnlockButton->SetActive(Player::Data().EventADFreeTimes > 0);
    ItemUnlockButton->SetActive(HasKey());
    DiamondUnlockButton->Object().SetActive(!HasKey());
    DiamondUnlockButton->SetInteractable(Player::Data().GameCoin >= Price());
    price->SetNumber(Price());
  }

  // The day's free unlock is spent once the offer shows, or at the latest when it pays: an ad-skip item pays at once,
  // and the box's save then holds the spent unlock with the rewards.
  static void OnClickADUnlock() {
    if (Player::Data().EventADFreeTimes <= 0) return;
    const auto isSpent = std::make_shared<bool>(false);
    const auto spend = [isSpent] {
      if (!std::exchange(*isSpent, true)) AddSaturating(Player::Data().EventADFreeTimes, -1);
    };
    ADManager::Instance()->FinishCallback = Action::Unowned([spend] {
      spend();
      UnlockBox();
    });
    if (ADManager::Instance()->playAD()) spend();
  }

  static void OnClickItemUnlock() {
    if (!HasKey()) return;
    UnlockBox();
    ItemBagManager::Instance()->UpdateBag(Item::EventBoxKey, -1);
  }

  static void OnClickDiamondUnlock() {
    if (Player::Data().GameCoin < Price()) return;
    UnlockBox();
    Player::Instance()->gainGameCoin(-Price());
  }

  // An offer's reward may come when the panel is long gone.
  static void UnlockBox() {
    const std::vector<PlayerItem>& rewards = Filling();
    AddSaturating(Player::Data().EventADCounter, 1);
    AddSaturating(Player::Data().EventADBoxTimes, -1);
    for (const PlayerItem& reward : rewards) ItemBagManager::Instance()->UpdateBag(reward.id, reward.quantity);
    Player::Instance()->VisitorsChanged.Emit();
    UI().CloseIfShown(UITAG::EventAD);
  }

  Template ItemPrefab;
  Handle<SceneObject> ItemGrid, ADUnlockButton, ItemUnlockButton;
  Handle<Button> DiamondUnlockButton;
  Handle<Label> price;
};

}  // namespace

PALLIDORA_COMPONENT(UIEventAD);

}  // namespace pallidora
