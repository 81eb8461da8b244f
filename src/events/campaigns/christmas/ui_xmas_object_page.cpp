/*
 * Offers three wares, each with a count, a price tag and a click action whose template names are
 * built from the ware's name. A click leads through a question to a diamond payment, and the ware
 * reaches the bag only when the payment succeeds. Counts are read in every Update, so a purchase
 * shows without a separate refresh.
 */
#include "core/items/item_bag_manager.h"
#include "core/player/player.h"
#include "engine/templates/template_binder.h"
#include "engine/widgets/label.h"
#include "foundation/text/localize.h"
#include "ui/framework/text_pop_up.h"

namespace pallidora {

// The page of the Christmas screen that sells three decorations, one of each at a time.
class UIXmasObjectPage final : public Component {
 public:
  void Bind(TemplateBinder& bind) override {
    for (Ware& ware : wares) {
      bind(ware.name + "Count", ware.count);
      bind(ware.name + "/price", ware.priceTag);
      // The reference points into a fixed-size member array, so it lives as long as the page does.
      bind.Action("OnClick" + ware.name, [this, &ware] { Offer(ware); });
    }
  }

 private:
  struct Ware {
    std::string name;
    int item;
    int price;
    std::string reportedAs;
    Handle<Label> count{}, priceTag{};
  };

  static int InBag(const Ware& ware) { return ItemBagManager::Instance()->CheckItemQuantity(ware.item); }

  void OnEnable() override {
    for (const Ware& ware : wares) ware.priceTag->SetNumber(ware.price);
  }

  void Update() override {
    for (const Ware& ware : wares) ware.count->SetText(fmt::format("x {}", InBag(ware)));
  }

  void Offer(const Ware& ware) {
    // A ware in the bag ends the click, so another can be bought only once the count is back at
    // zero.
    if (InBag(ware) > 0) return;
    AskQuestion(Localize(Text::AskBuyXmasDecoration, ware.price), {this, [this, &ware] { YesForCost(ware); }});
  }

  void YesForCost(const Ware& ware) {
    if (Player::Instance()->PayDiamonds(ware.reportedAs, ware.price, PriceReport::AsNumber)) {
      ItemBagManager::Instance()->UpdateBag(ware.item, 1);
    } else {
      Run(delayToWarn());
    }
  }

  // The question's box has to close before it can show the answer.
  static Sequence delayToWarn() {
    co_await Seconds(0.5f);
    ShowMessage(Localize(Text::NotEnoughDiamonds));
  }

  std::array<Ware, 3> wares{{
      {"XmasTree", Item::XmasForestTree, GlobalDefine::XmasForestTreeCost, "BuyXmasForestTree"},
      {"XmasRainForestTree", Item::XmasRainForestTree, GlobalDefine::XmasRainForestTreeCost, "BuyXmasRainForestTree"},
      {"XmasFlower", Item::XmasFlower, GlobalDefine::XmasFlowerCost, "BuyXmasFlower"},
  }};
};

PALLIDORA_COMPONENT(UIXmasObjectPage);

}  // namespace pallidora
