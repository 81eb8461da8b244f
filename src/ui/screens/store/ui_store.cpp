/*
 * Sells goods for diamonds, driven by two tables in Bind that supply both the price labels and the
 * click actions. Each purchase goes through Pay first and hands over its goods only when that
 * returns true; on false the player has already been told. Energy packs, the conch and the gift
 * leave the store open, while a map tool or a windmill level closes it. The energy and coin
 * readouts are rewritten on every Update, the windmill price only in OnEnable.
 */
#include "ui/screens/store/ui_store.h"

#include "core/items/gacha_manager.h"
#include "core/items/item_bag_manager.h"
#include "core/startup/game_controller.h"
#include "engine/base/random.h"
#include "engine/templates/template_binder.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "foundation/image_loader.h"
#include "foundation/item_ids.h"
#include "foundation/text/localize.h"
#include "map/audio/audio_manager.h"
#include "map/map_tools.h"
#include "ui/framework/text_pop_up.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_page_view.h"
#include "ui/hud/ui_home_screen.h"

namespace pallidora {

// A good's name is that of its action and its card in the template, and of its purchase in the analytics.
struct UIStore::EnergyPack {
  const char* name;
  int price;
  float energy;
  // Only for show: BuyEnergy adds the whole amount at once, however many icons fly.
  int flyingIcons;
};

struct UIStore::ItemGood {
  const char* name;
  int price;
  PlayerItem item;
  // Only map tools have these: they can be taken up on the spot.
  int useNowText = 0;
  ControlState mode = ControlState::ECS_None;
  // Null for goods that simply go into the bag. BuyItem looks at this pointer alone to decide
  // whether to offer immediate use, so a good with an aim needs useNowText and mode as well.
  void (*aim)() = nullptr;
};

namespace {

// Beyond this level only the windmill's own panel upgrades it.
constexpr int kLastLevelForSale = 10;

// The comparison is strict: at level 9 the step to 10 is still sold, at level 10 nothing is.
bool IsWindmillLevelForSale() { return Player::Data().WindmillLevel < kLastLevelForSale; }

// The list is indexed by the current level less one, so level 1 pays entry 0 and level 9 pays
// entry 8. Callers check IsWindmillLevelForSale first, which keeps the index within the levels on
// sale.
int WindmillLevelPrice() { return GlobalDefine::DiamondOfWindmillLevel.at(Player::Data().WindmillLevel - 1); }

std::string PriceText(int price) { return fmt::format("X {}", price); }

void OnWarningItemBag() { UI().PushMessage(Localize(Text::ItemKeptInBag)); }

}  // namespace

PALLIDORA_COMPONENT(UIStore);

void UIStore::Bind(TemplateBinder& bind) {
  using enum ControlState;
  using Prices = GlobalDefine;
  // Both tables are static because the actions bound below keep references to their entries long
  // after Bind has returned.
  static constexpr EnergyPack kEnergyPacks[] = {
      {"BuySmallEnergy", Prices::DiamondOfSmallEnergy, 50'000, 5},
      {"BuyMediumEnergy", Prices::DiamondOfMediumEnergy, 320'000, 10},
      {"BuyLargeEnergy", Prices::DiamondOfLargeEnergy, 500'000, 20},
  };
  static constexpr ItemGood kItemGoods[] = {
      {"BuyMeteor", Prices::DiamondOfMeteor, {Item::Meteor, 1}, Text::MeteorHint, ECS_ControlMeteor, AimAtTiles},
      {"BuyCleaner", Prices::DiamondOfCleaner, {Item::Cleaner, 1}, Text::CleanerHint, ECS_ControlCleaner, AimAtTiles},
      {"BuyStoreDNA",
       Prices::DiamondOfStoreDNA,
       {Item::DnaBottle, 1},
       Text::StoreDnaHint,
       ECS_ControlStoreDNA,
       AimAtCreatures},
      {"BuyPoison", Prices::DiamondOfPoison, {Item::Poison, 1}, Text::PoisonHint, ECS_Poison, AimAtCreatures},
      {"BuyConch", Prices::DiamondOfConch, {Item::Conch, 1}},
      {"BuyXmasGift", Prices::DiamondOfGiftBox, {Item::XmasGift, 3}},
  };
  // Takes either kind of good, since it needs only a name and a price. For "BuyMeteor" it fills
  // the label at "BuyMeteor/price" and binds the action "BuyMeteor". The label handle may be local
  // because these prices are constants and are written once.
  const auto sell = [&](const auto& good, std::function<void()> buy) {
    Handle<Label> price;
    bind(fmt::format("{}/price", good.name), price);
    price->SetText(PriceText(good.price));
    bind.Action(good.name, std::move(buy));
  };
  for (const EnergyPack& pack : kEnergyPacks) sell(pack, [&pack] { BuyEnergy(pack); });
  for (const ItemGood& good : kItemGoods) sell(good, [this, &good] { BuyItem(good); });

  BasicUIController::Bind(bind);
  bind("MainPanel", MainPanel);
  bind("productPageview", productPageview);
  bind("EnergyText", EnergyText);
  bind("CoinText", CoinText);
  bind("BuyWindmillLevel/price", windmillPrice);
  bind("ProbabiltyPanel", ProbabiltyPanel);
  bind("oddsList", oddsList);
  bind("oddsEntry", oddsEntry);
  bind.Action("onClickClose", &UIStore::CloseUI);
  bind.Action("BuyWindmillLevel", &UIStore::BuyWindmillLevel);
  bind.Action("OnClickProbabiltyText", &UIStore::OnClickProbabiltyText);
  bind.Action("CloseProbabiltyText", &UIStore::CloseProbabiltyText);
}

// The page view counts from 0, so SetPage(1) jumps to its page 0.
void UIStore::SetPage(int page) { productPageview->JumpToPage(page - 1); }

void UIStore::OnEnable() {
  // Puts the main panel back, in case the store was last left with the odds showing.
  CloseProbabiltyText();
  // The level is tested before the price is looked up, so a windmill beyond the sale shows a dash
  // and never reaches the list.
  windmillPrice->SetText(IsWindmillLevelForSale() ? PriceText(WindmillLevelPrice()) : "–");
}

void UIStore::Update() {
  EnergyText->SetText(UIHomeScreen::EnergyText(Player::Data().Energy()));
  CoinText->SetNumber(Player::Data().GameCoin);
}

bool UIStore::Pay(std::string name, int price, PriceReport report) {
  const bool isPaid = Player::Instance()->PayDiamonds(std::move(name), price, report);
  if (!isPaid) ShowMessage(Localize(Text::NotEnoughDiamonds));
  return isPaid;
}

void UIStore::BuyEnergy(const EnergyPack& pack) {
  constexpr int kLeftmost = 100, kRightmost = 999;
  constexpr float kBelowScreen = 100;
  if (!Pay(pack.name, pack.price, PriceReport::AsText)) return;
  Player::Instance()->gainEnergy(pack.energy);
  // The icons start 100 units past the bottom edge, at a random x, and so come in from outside the
  // screen.
  const float bottom = UI().Get<Widget>().Size().y;
  UI().PlayEnergyEffect({Random::Between(kLeftmost, kRightmost), bottom + kBelowScreen}, pack.flyingIcons);
  AudioManager::Instance()->PlayPurchaseSoundEffect();
}

// The item enters the bag before any question is asked, so declining to use it now loses nothing.
void UIStore::BuyItem(const ItemGood& good) {
  if (!Pay(good.name, good.price, PriceReport::AsNumber)) return;
  ItemBagManager::Instance()->UpdateBag(good.item.id, good.item.quantity);
  if (!good.aim) return ShowMessage(Localize(Text::PurchaseComplete));

  CloseUI();
  // Captures the static table entry and not the store, so the answer still works after CloseUI.
  // The control state is set before the aim function runs.
  const auto takeUp = [&good] {
    GameController::Instance()->SetCurrentControlState(good.mode);
    good.aim();
  };
  // With two options and no closing by the background, the player has to choose: the first takes
  // the tool up, the second says that it stays in the bag.
  UI().Open<TextPopUp>(UITAG::TextPopUp)
      .show(Localize(good.useNowText), Action::Unowned(takeUp), Action::Unowned(OnWarningItemBag), /*autoClose=*/true,
            /*OneOption=*/false, /*backgroundClose=*/false);
}

// The sale limit is checked before the price is read, because the price depends on the level. The
// new level is set before WindmillUpgraded is emitted, so its listeners already read the raised
// one.
void UIStore::BuyWindmillLevel() {
  if (!IsWindmillLevelForSale()) return ShowMessage(Localize(Text::WindmillLevelNotForSale));
  if (!Pay("BuyWindmillLevel", WindmillLevelPrice(), PriceReport::AsNumber)) return;
  Player& player = *Player::Instance();
  player.SetWindmillLevel(Player::Data().WindmillLevel + 1);
  player.WindmillUpgraded.Emit();
  CloseUI();
}

// The Christmas gift is the one good whose content is left to chance.
void UIStore::OnClickProbabiltyText() {
  constexpr float kPercent = 100;
  const int draw = Tables()._ItemTable.at(Item::XmasGift).ProbabilityTableID;
  const std::vector<ItemProbability>& prizes = Tables()._ProbabilityTable.at(draw).probabilityList;
  const int totalWeight = GachaManager::GetTotalWeight(prizes);
  // The rows are rebuilt on each opening; without this they would pile up.
  oddsList->DestroyChildren();
  for (const auto& [prize, weight] : prizes) {
    SceneObject& entry = oddsEntry.Instantiate(*oddsList);
    entry.Find("icon")->Get<Image>().SetSprite(ImageLoader::LoadItemImage(prize.id));
    entry.Find("prize")->Get<Label>().SetText(fmt::format("{} X{}", ItemName(prize.id), prize.quantity));
    // A weight of 1 in a total of 8 shows as "12.5%". The float factor comes first, which keeps
    // the division from being cut to a whole number.
    entry.Find("chance")->Get<Label>().SetText(fmt::format("{:.1f}%", kPercent * weight / totalWeight));
  }
  MainPanel->SetActive(false);
  ProbabiltyPanel->SetActive(true);
}

void UIStore::CloseProbabiltyText() {
  MainPanel->SetActive(true);
  ProbabiltyPanel->SetActive(false);
}

}  // namespace pallidora
