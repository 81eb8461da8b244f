/*
 * Trades the ship's goods for items from the player's bag. The pending offer holds a sold flag for
 * each product, and its Parameter names the row of the goods table; both are looked up afresh for
 * each drawing and each click. One index runs through the cards, the flags and the columns of the
 * table. A purchase changes the offer and the bag, after which the cards are drawn again from
 * them.
 */
#include "core/items/item_bag_manager.h"
#include "core/player/player.h"
#include "engine/templates/template_binder.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "foundation/image_loader.h"
#include "foundation/tables/table_manager.h"
#include "foundation/text/localize.h"
#include "foundation/text/text_ids.h"
#include "ui/framework/basic_ui_controller.h"
#include "ui/framework/text_pop_up.h"

namespace pallidora {
namespace {

// Null when there is no offer. The pointer is only borrowed from the cache, so it is fetched for
// each use and not kept.
EventData* Offer() { return Player::Instance()->_EventManager._EventDataCache.get(); }

// Null unless the trade ship is moored.
const EventStoreTableData* Goods() {
  // The number of flags tells a trade ship's offer from that of another visitor. It also makes
  // each index below kProductCount valid in EventShopProducts.
  const bool isStore = Offer() && std::ssize(Offer()->EventShopProducts) >= EventStoreTableData::kProductCount;
  return isStore ? Tables()._EventStoreTable.Find(Offer()->Parameter) : nullptr;
}

// The card of one of the trade ship's goods.
class EventStoreProduct final : public Component {
 public:
  // The index picks one entry from each of three parallel columns: the product, the item it costs
  // and how many of them.
  void Show(const EventStoreTableData& goods, int index, bool isSold) {
    const int product = goods.ProductItemID[index];
    productIcon->SetSprite(ImageLoader::LoadItemImage(product));
    priceIcon->SetSprite(ImageLoader::LoadItemImage(goods.PriceItemID[index]));
    priceCount->SetText("X " + std::to_string(goods.PriceCount[index]));
    Object().SetAlpha(isSold ? kSoldAlpha : 1);
    // Name and description hang on the product's row in the item table. Without a row these
    // labels, and that of the button, keep their former text.
    if (const ItemTableData* item = Tables()._ItemTable.Find(product)) {
      buyLabel->SetText(Localize(isSold ? Text::SoldOut : Text::Buy));
      productName->SetText(ItemName(product));
      description->SetText(Localize(item->IntroID));
    }
  }

  void Bind(TemplateBinder& bind) override {
    bind("priceCount", priceCount);
    bind("buy/label", buyLabel);
    bind("productName", productName);
    bind("description", description);
    bind("productIcon", productIcon);
    bind("priceIcon", priceIcon);
  }

 private:
  static constexpr float kSoldAlpha = 0.55f;

  Handle<Label> priceCount, buyLabel, productName, description;
  Handle<Image> productIcon, priceIcon;
};

// The trade ship's goods, each to be had once a visit in exchange for other items.
class UIEventStore final : public BasicUIController {
 public:
  bool OpenUI() override {
    UpdateUI();
    return BasicUIController::OpenUI();
  }

  void Bind(TemplateBinder& bind) override {
    BasicUIController::Bind(bind);
    // A card's place in this list is the index of the product it shows, so the template must not
    // hold more cards than there are products.
    bind.All("product", ProductObject);
    bind.Action("OnClickProduct", &UIEventStore::OnClickProduct);
    bind.Action("OnClickClose", &UIEventStore::OnClickClose);
  }

 private:
  void OnClickClose() { CloseUI(); }

  void UpdateUI() {
    const EventStoreTableData* goods = Goods();
    // With the ship gone, the cards stay as they were last drawn.
    if (!goods) return;
    for (int i = 0; i < std::ssize(ProductObject); ++i)
      ProductObject[i]->Show(*goods, i, Offer()->EventShopProducts[i]);
  }

  void OnClickProduct(int index) {
    const EventStoreTableData* goods = Goods();
    if (!goods) return;
    ItemBagManager& bag = *ItemBagManager::Instance();
    // The flag is tested before the price, so a product already bought is reported as such even if
    // the bag could no longer pay for it.
    if (Offer()->EventShopProducts[index]) {
      ShowMessage(Localize(Text::AlreadyBought));
    } else if (bag.CheckItemQuantity(goods->PriceItemID[index]) < goods->PriceCount[index]) {
      // An exact amount is enough: at a price of 3, a bag with 3 goes on to buy and a bag with 2
      // ends here.
      bag.ItemNotEnough(goods->PriceItemID[index]);
    } else {
      BuyProduct(*goods, index);
      ShowMessage(Localize(Text::PurchaseComplete));
      Player::Instance()->UpdateMissionProgress(MissionType::TradeShip);
      UpdateUI();
    }
  }

  // Tests nothing itself and relies on OnClickProduct for an unsold product and a sufficient bag.
  // A price of 3 is booked as -3, and one piece of the product comes in.
  static void BuyProduct(const EventStoreTableData& goods, int index) {
    Offer()->EventShopProducts[index] = true;
    ItemBagManager::Instance()->UpdateBag(goods.PriceItemID[index], -goods.PriceCount[index]);
    ItemBagManager::Instance()->UpdateBag(goods.ProductItemID[index], 1);
  }

  std::vector<Handle<EventStoreProduct>> ProductObject;
};

}  // namespace

PALLIDORA_COMPONENT(EventStoreProduct);
PALLIDORA_COMPONENT(UIEventStore);

}  // namespace pallidora
