/*
 * Buys goods in the store and follows them into the purse, the bag, the windmill and the analytics
 * log. Buy opens the store if needed and taps a good; Answer then deals with the question or
 * notice that follows. Balances are set to the exact price or one diamond below it, so that a
 * wrong price shows up at once.
 */
#include "map/camera/move_camera.h"
#include "support/shop_test.h"

namespace pallidora {
namespace {

using enum ControlState;

class StoreTest : public ShopTest {
 protected:
  void Buy(std::string_view good, int page) {
    if (!UI().IsShown(UITAG::Store)) OpenFromMenu("store");
    if (page == 2) game.Tap("Store/nextPage");
    game.RunFor(1);
    game.Tap(fmt::format("{}/buy", good));
  }

  bool WasLogged(const std::string& good, const AnalyticsValue& price) const {
    // The event holds the balance after the purchase, which is read here from the current data, so
    // this must be asked before the diamonds change again. A purchase logged twice fails too.
    return game.platform.analytics.Count(AnalyticsEvent::SpendDiamonds(good, price, Data().GameCoin)) == 1;
  }
};

TEST_F(StoreTest, EnergyCostsItsPriceAndOneDiamondLessBuysNothing) {
  // With updates paused, energy stays at exactly what the test sets and buys.
  Player::Instance()->setPauseUpdate(true);
  for (const auto& [good, price, energy] :
       {std::tuple{"BuySmallEnergy", 10, 50'000}, {"BuyMediumEnergy", 55, 320'000}, {"BuyLargeEnergy", 80, 500'000}}) {
    Data().SetEnergy(0);
    // For the small pack, 9 diamonds are refused and leave the energy at 0; the tenth, added
    // below, makes the purchase possible and leaves 0 diamonds and 50,000 energy.
    Data().GameCoin = price - 1;
    Buy(good, 1);
    Answer(Localize(Text::NotEnoughDiamonds));
    EXPECT_EQ(Data().Energy(), 0);
    ++Data().GameCoin;
    Buy(good, 1);
    EXPECT_EQ(game.TextOf("Store/CoinText"), "0");
    EXPECT_EQ(game.TextOf("Store/EnergyText"), std::to_string(energy));
    EXPECT_TRUE(WasLogged(good, std::to_string(price)));
  }
}

TEST_F(StoreTest, ToolsAreBoughtAndUsedOnTheSpot) {
  // Pays for the four tools exactly, as the 0 at the end shows: 88 for the meteor and 47 for the
  // other three together.
  Data().GameCoin = 135;
  Player::Instance()->IllustrationOf(kHedgehog).SetCurrentSkinState(0, MonsterState::Discover);
  const MonsterView& hedgehog = Spawn(kHedgehog, Meadow());
  LetCreaturesSettle();
  for (const auto& [good, item, question] : {std::tuple{"BuyStoreDNA", Item::DnaBottle, Text::StoreDnaHint},
                                             {"BuyPoison", Item::Poison, Text::PoisonHint},
                                             {"BuyCleaner", Item::Cleaner, Text::CleanerHint},
                                             {"BuyMeteor", Item::Meteor, Text::MeteorHint}}) {
    SCOPED_TRACE(good);
    const int before = InBag(item);
    Buy(good, 2);
    EXPECT_EQ(InBag(item), before + 1);
    Answer(Localize(question));
    game.RunFor(2, 0.1f);
    // These two are aimed at the creature and come first in the list; the others are aimed at the
    // tile. The tool leaves the bag through its use, not through the yes to the question.
    if (item == Item::DnaBottle || item == Item::Poison) {
      TapCreature(hedgehog);
      game.Tap("yesButton");
    } else {
      TapTile(Meadow());
    }
    game.RunFor(12, 0.1f);
    EXPECT_EQ(InBag(item), before);
    EXPECT_EQ(Mode(), ECS_None);
  }
  EXPECT_EQ(Data().GameCoin, 0);
}

TEST_F(StoreTest, WhatIsNotUsedAtOnceGoesIntoTheBag) {
  // Has to cover the gifts and the 88 of the meteor, so the three gifts may cost 20 at most.
  Data().GameCoin = 108;
  Buy("BuyXmasGift", 2);
  Answer(Localize(Text::PurchaseComplete));
  EXPECT_EQ(InBag(Item::XmasGift), 3);
  Buy("BuyMeteor", 2);
  EXPECT_TRUE(WasLogged("BuyMeteor", 88));
  Answer(Localize(Text::MeteorHint), "noButton");
  Answer(Localize(Text::ItemKeptInBag));
  EXPECT_EQ(InBag(Item::Meteor), 1);
  EXPECT_EQ(Mode(), ECS_None);
}

TEST_F(StoreTest, WindmillLevelsAreSoldUpToTheTenth) {
  Data().GameCoin = 1000;
  Player::Instance()->SetWindmillLevel(9);
  Buy("BuyWindmillLevel", 1);
  EXPECT_TRUE(WasLogged("BuyWindmillLevel", 200));
  EXPECT_TRUE(MoveCamera::Instance()->isFocus());
  EXPECT_FALSE(UI().IsShown(UITAG::Store));
  // The sale closed the store, so Buy opens it again from the menu. At level 10 the offer is
  // refused and the balance stays at 1000 - 200 = 800.
  Buy("BuyWindmillLevel", 1);
  Answer(Localize(Text::WindmillLevelNotForSale));
  EXPECT_EQ(Data().WindmillLevel, 10);
  EXPECT_EQ(Data().GameCoin, 800);
}

TEST_F(StoreTest, TheWindmillTakesDiamondsOnlyForWhatIsMissing) {
  Data().SetEnergy(100'000);
  Data().GameCoin = 0;
  ItemBagManager::Instance()->UpdateBag(Item::Wood, 2);
  UI().Open(UITAG::WindmillUpgrade);
  EXPECT_EQ(game.TextOf("materialList"), "2 / 2");
  EXPECT_THAT(game.TextOf("InformationText"), testing::HasSubstr("+ 80<color=#E9F13D>(+10)</color>"));
  game.Tap("UpgradeButton");
  EXPECT_EQ(Data().WindmillLevel, 2);
  EXPECT_EQ(InBag(Item::Wood), 0);

  UI().Open(UITAG::WindmillUpgrade);
  game.Tap("UpgradeButton");
  Answer(Localize(Text::CannotAffordUpgrade));
  EXPECT_EQ(Data().WindmillLevel, 2);
  // The wood is used up, so the upgrade now has a price in diamonds. Holding exactly that sum, the
  // player is asked for it and ends with 0.
  Data().GameCoin = Player::Instance()->CheckWindmillLackValue();
  game.Tap("UpgradeButton");
  Answer(Localize(Text::AskUpgradeWithDiamonds, Data().GameCoin));
  EXPECT_EQ(Data().WindmillLevel, 3);
  EXPECT_EQ(Data().GameCoin, 0);
}

}  // namespace

}  // namespace pallidora
