/*
 * Checks what the bag holds and what using an item does. An item's effect reaches the screen
 * through the bag's presenter, so the tests swap in one that writes each call down as text, in
 * order. The outcome is then read from that list, from the control state and from the quantity
 * left. Tests that call Start launch again from what the bag itself has stored.
 */
#include "core/items/gacha_manager.h"
#include "support/planet_test.h"

namespace pallidora {
namespace {

using enum ControlState;

// Keeps a reference to the caller's list, which must outlive it. Tile tags are joined with spaces,
// so Tile(5, 5) alone reads "5005".
struct Recorder : ItemUsePresenter {
  explicit Recorder(std::vector<std::string>& shown) : shown(shown) {}
  void ShowMessage(const std::string& text) override { shown.push_back(text); }
  void CloseBag() override { shown.push_back("close"); }
  void AimAtTiles() override { shown.push_back("tiles"); }
  void AimAtCreatures() override { shown.push_back("creatures"); }
  void AimAtListedTiles(const std::vector<int>& tags) override {
    shown.push_back(fmt::to_string(fmt::join(tags, " ")));
  }
  void OpenRecipe(int) override { shown.push_back("recipe"); }
  std::vector<std::string>& shown;
};

struct ItemBag : PlanetTest {
  std::vector<std::string> Use(int item) {
    std::vector<std::string> shown;
    bag().presenter = std::make_unique<Recorder>(shown);
    bag().ExecuteItemFunction(item);
    // The recorder must go before the function returns, because it refers to a local list.
    bag().presenter = std::make_unique<ItemUsePresenter>();
    return shown;
  }
  static int Held(int item) { return bag().CheckItemQuantity(item); }
};

TEST_F(ItemBag, CountsNeverGoBelowZeroAndAreSavedAtOnce) {
  bag().UpdateBag(Small::Bottle, 0);
  bag().UpdateBag(Small::Can, 3);
  // Taking five from three is refused as a whole: the count stays 3 and is not cut to 0.
  bag().UpdateBag(Small::Can, -5);
  // Diamonds are kept in GameCoin and get no entry in the bag.
  bag().UpdateBag(Item::Diamond, 7);
  Start();
  EXPECT_THAT(bag().bag(), ElementsAre(std::pair(Small::Can, 3)));
  EXPECT_EQ(data().GameCoin, 7);
  EXPECT_FALSE(bag().CheckCompositionAvailable(Small::Book));
  bag().UpdateBag(Small::Bottle, 1);
  EXPECT_TRUE(bag().CheckCompositionAvailable(Small::Book));
}

TEST_F(ItemBag, AToolIsTakenInHandButNotUsedUp) {
  EXPECT_THAT(Use(Item::Meteor), ElementsAre("not enough Meteor"));
  EXPECT_EQ(game().CurrentControlState(), ECS_None);
  EXPECT_THAT(Use(Small::Book), ElementsAre("recipe"));
  const struct {
    int item;
    ControlState tool;
    const char* target;
  } cases[] = {{Item::Meteor, ECS_ControlMeteor, "tiles"},
               {Item::Cleaner, ECS_ControlCleaner, "tiles"},
               {Item::Poison, ECS_Poison, "creatures"},
               {Item::DnaBottle, ECS_ControlStoreDNA, "creatures"},
               {Item::Ghost, ECS_UseGhost, "tiles"}};
  for (const auto& [item, tool, target] : cases) {
    bag().UpdateBag(item, 1);
    EXPECT_THAT(Use(item), ElementsAre("close", target));
    EXPECT_EQ(game().CurrentControlState(), tool);
    // Using a tool only selects it; the item is still held while the player aims.
    EXPECT_EQ(Held(item), 1);
  }
  EXPECT_EQ(game().ControlParameter, Item::Ghost);
}

TEST_F(ItemBag, AGiftIsTradedForOnePrizeByWeight) {
  const auto& prizes = Tables()._ProbabilityTable.at(1).probabilityList;
  EXPECT_EQ(GachaManager::PrizeOfRoll(prizes, 3).id, Small::Can);
  // Rolls 3 and 4 lie on either side of the border between the two prizes' weights.
  EXPECT_EQ(GachaManager::PrizeOfRoll(prizes, 4).id, Item::Diamond);
  bag().UpdateBag(Small::Gift, 30);
  // The 31st use finds no gift left. Each prize is two cans or five diamonds, so halves and fifths
  // must add up to the 30 gifts.
  for (int i = 0; i < 31; ++i) Use(Small::Gift);
  EXPECT_EQ(Held(Small::Can) / 2 + data().GameCoin / 5, 30);
  EXPECT_GT(data().GameCoin, 0);
}

TEST_F(ItemBag, DnaBringsACreatureBackOnATileThatSuitsItAndLacksIt) {
  bag().UpdateBag(Small::MutantRabbitDna, 1);
  EXPECT_THAT(Use(Small::MutantRabbitDna), ElementsAre("close", "no home for Rabbit"));
  Spawn(Small::Rabbit, Soak(2, 2, 150), 1);
  Spawn(Small::Rabbit, Soak(5, 5, 150), 0);
  // Both tiles suit a rabbit, but (2, 2) already has look 1, which this DNA brings back. Only (5,
  // 5), with look 0, is offered.
  EXPECT_THAT(Use(Small::MutantRabbitDna), ElementsAre("close", "5005"));
  EXPECT_EQ(game().CurrentControlState(), ECS_RecoverAnimal);

  // One DNA pays for one creature, so the second click must change nothing.
  for (int i = 0; i < 2; ++i) bag().DNARestoreIconClicked(Small::Rabbit, 1, Tile(5, 5));
  Start();
  EXPECT_THAT(Tile(5, 5).GetMonsterData(), SizeIs(2));
  EXPECT_EQ(Held(Small::MutantRabbitDna), 0);
  EXPECT_EQ(Count(AchievementCounter::Stylist), 1);

  bag().UpdateBag(Small::ApeDna, 1);
  bag().OnConfirmRecover(Tile(5, 5), Species::Ape, 0);
  EXPECT_TRUE(visitors().HasEvent(IslandEventType::Ape));
  EXPECT_TRUE(Tile(5, 6).HasEffect(TileGroundEffectType::Ape));
}

}  // namespace

}  // namespace pallidora
