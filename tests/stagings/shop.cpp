/*
 * Stages the shop, the bag, the monster search, the windmill upgrade, reward popups and
 * advertisements. Open covers the plain panels: it shapes the player's data while the game starts
 * and only then opens the panel, so the panel finds the data in place. StageSearch and StageDraw
 * prepare screens that need more state. Popups that take arguments are reached through their
 * controller instead of by tag alone.
 */
#include "core/items/item_bag_manager.h"
#include "core/player/player.h"
#include "foundation/item_ids.h"
#include "services/ads/ad_screen.h"
#include "support/planets.h"
#include "support/staging.h"
#include "ui/framework/ui_manager.h"
#include "ui/screens/rewards/prize_popups.h"
#include "ui/screens/rewards/ui_gacha_page.h"
#include "ui/screens/rewards/ui_reward_popup.h"
#include "ui/screens/search/ui_monster_clock.h"
#include "ui/screens/store/ui_store.h"

namespace pallidora {
namespace {

constexpr int kGoldenMagnifier = 16;

void FillBag() {
  for (const int id : {2, 8, 3, 13, 15, 16, 19, 24, 26, 101, 102, 104, 109, 1, 25, 2012, 2006}) {
    // Amounts run from 1 to 7 and depend only on the id, so they are the same each time: item 16
    // gets 1 + 2 = 3, item 101 gets 1 + 3 = 4.
    Player::Data().ItemBag[id] = 1 + id % 7;
  }
}

// A shape passed in replaces FillBag and does not add to it, so such a staging has only the items
// that it sets itself.
void Open(GameHarness& game, UITAG tag, const std::function<void()>& shape = FillBag) {
  StartStaged(game, shape);
  UI().Open(tag);
}

void StageSearch(GameHarness& game, SearchMonsterState state) {
  StartStaged(game);
  Player& player = *Player::Instance();
  PlayerData& data = Player::Data();
  player.SetCurrentMagnifierType(kGoldenMagnifier);
  data.NextMonsterData = MonsterData::CreateWithID(3, player.GetAllTileGround().front());
  data.NextMonsterCandidate = {{1, 40}, {3, 30}, {11, 22}, {24, 12}, {100, 8}, {18, 3}, {13, 1}};
  // Four of the seven candidates are marked as known; 24, 100 and 13 keep the state that
  // StartStaged left them in.
  for (const int known : {1, 3, 11, 18}) player.IllustrationOf(known).SetCurrentSkinState(0, MonsterState::Extinct);
  data.NextMonsterTick = 3000;
  // The three search stagings differ in this value alone. It is set before the panel opens, as is
  // everything else here.
  data.NextMonsterState = state;
  UI().Open(UITAG::MonsterClock);
}

void StageDraw(GameHarness& game) {
  StartStaged(game);
  std::vector<PlayerItem> prizes;
  // Ten prizes with amounts from 1 to 3: item 15 comes once, item 2 three times.
  for (const int id : {2, 2006, 15, 101, 2016, 8, 26, 2011, 109, 24}) prizes.push_back({id, 1 + id % 3});
  UI().GetUIController<UIGachaPage>(UITAG::GachaPage).Init(Template("MergeEventPrefab/XmasUIGift"), prizes);
}

const Stagings kStagings{
    {"MonsterClock",
     [](GameHarness& game) {
       Open(game, UITAG::MonsterClock);
       game.Tap("carousel/next");
     }},
    {"MonsterClock-confirm", [](GameHarness& game) { StageSearch(game, SearchMonsterState::Confirm); }},
    {"MonsterClock-wait", [](GameHarness& game) { StageSearch(game, SearchMonsterState::Wait); }},
    {"MonsterClock-answer", [](GameHarness& game) { StageSearch(game, SearchMonsterState::Answer); }},
    {"Store", [](GameHarness& game) { Open(game, UITAG::Store); }},
    {"Store-items",
     [](GameHarness& game) {
       Open(game, UITAG::Store);
       game.Tap("nextPage");
       game.Settle();
     }},
    {"Store-odds",
     [](GameHarness& game) {
       Open(game, UITAG::Store);
       game.Tap("nextPage");
       // The page turn has to settle before the next tap, because odds is looked for on the page
       // being turned to.
       game.Settle();
       game.Tap("odds");
     }},
    {"WindmillUpgrade",
     [](GameHarness& game) {
       Open(game, UITAG::WindmillUpgrade, [] {
         Player::Instance()->SetWindmillLevel(20);
         // The four materials get 4, 7, 11 and 12 pieces.
         for (const int material : {101, 104, 108, 109}) Player::Data().ItemBag[material] = material - 97;
       });
     }},
    {"WindmillUpgrade-top",
     [](GameHarness& game) { Open(game, UITAG::WindmillUpgrade, [] { Player::Instance()->SetWindmillLevel(99); }); }},
    {"ItemBag",
     [](GameHarness& game) {
       Open(game, UITAG::ItemBag);
       // This is kGoldenMagnifier, which FillBag puts in the bag; without it there would be
       // nothing to tap.
       game.Tap("item16");
     }},
    {"RewardPopup",
     [](GameHarness& game) {
       StartStaged(game);
       UI().GetUIController<UIRewardPopup>(UITAG::RewardPopup).Show({kGoldenMagnifier, 1}, 0, 0);
     }},
    {"ItemGetPopup",
     [](GameHarness& game) {
       StartStaged(game);
       UI().GetUIController<UIItemGetPopup>(UITAG::ItemGetPopup).Show({Item::Conch, 2});
     }},
    {"BoxRewardPopup",
     [](GameHarness& game) {
       StartStaged(game);
       UI().GetUIController<UIBoxRewardPopup>(UITAG::BoxRewardPopup).Show(Item::Energy, 5000);
     }},
    {"GachaPage", StageDraw},
    {"GachaPage-prizes",
     [](GameHarness& game) {
       StageDraw(game);
       game.Tap("GachaPage/gift");
       // The results appear some time after the tap, so the run waits for them and not for a fixed
       // time.
       game.RunUntil([&] { return game.IsShown("results"); });
     }},
    {"AdConsent",
     [](GameHarness& game) {
       StartStaged(game);
       AdScreen::Instance()->AskConsent([](bool) {});
     }},
    {"AdClip",
     [](GameHarness& game) {
       StartStaged(game);
       AdScreen::Instance()->ShowClip({.duration = 6, .elapsed = 5}, [] {});
       game.RunFor(4.8f, 0.1f);
     }},
};

}  // namespace

}  // namespace pallidora
