// The table-driven campaigns, the event box, the globe and the Earth Hour gift.
#include "core/items/item_bag_manager.h"
#include "core/player/player.h"
#include "engine/input/collider.h"
#include "engine/widgets/label.h"
#include "engine/world/camera.h"
#include "events/campaigns/christmas/xmas_event_manager.h"
#include "events/campaigns/collect/ui_collect_reward.h"
#include "events/campaigns/gift_messenger.h"
#include "events/campaigns/merge/merge_event_manager.h"
#include "events/campaigns/merge/ui_merge_event_panel.h"
#include "events/campaigns/ui_globe.h"
#include "foundation/item_ids.h"
#include "foundation/text/localize.h"
#include "foundation/text/text_ids.h"
#include "support/game_test.h"
#include "ui/framework/ui_manager.h"

namespace pallidora {
namespace {

constexpr int kChristmasMerge = 4;
constexpr int kWinterCollect = 5;
constexpr int kSpringMerge = 6;

class Campaigns : public GameTest {
 protected:
  static int Held(int item) { return ItemBagManager::Instance()->CheckItemQuantity(item); }
  static UIMergeEventPanel& MergePanel() { return UI().GetUIController<UIMergeEventPanel>(UITAG::MergeEvent); }

  // Settles the game before reading, so that texts still being filled in are not missed. The path
  // must exist, as the result of the search is used unchecked.
  std::vector<std::string> TextsIn(std::string_view path) {
    game.Settle();
    std::vector<std::string> texts;
    for (const Label* label : game.Find(path)->AllInChildren<Label>()) texts.push_back(label->GetText());
    return texts;
  }
};

TEST_F(Campaigns, AMessengerDropsOneGiftWhichBuysOneDraw) {
  game.StartPlaying();
  GiftMessenger& messenger =
      *Scene::Current().Root().FindInChildren<MergeEventManager>()->Object().FindInChildren<GiftMessenger>();
  while (!messenger.IsFlying()) game.RunFor(1, 0.5f);
  // Lets the flight get under way before the messenger is tapped.
  game.RunFor(2);
  // The second tap falls on the same flight and must add nothing. The point is read afresh each
  // time because the messenger keeps moving.
  for (int tap = 0; tap < 2; ++tap) {
    const Vec2 point = messenger.Object().FindInChildren<Collider>()->Bounds().Center();
    game.LookAt(point);
    game.TapWorld(point);
  }
  ASSERT_EQ(Held(Item::XmasGift), 1);
  // The record counts down the gifts still to be had that day, so one catch leaves the daily
  // number less one.
  EXPECT_EQ(Player::Instance()->GetMergeEventData(kChristmasMerge)->GiftPerDay, GiftMessenger::kGiftsPerDay - 1);

  MergePanel().OpenUI(kChristmasMerge);
  // One gift is too few for the multiple draw, which must leave it in the bag; the single draw
  // then spends it.
  game.Tap("MultipleGachaButton");
  EXPECT_EQ(Held(Item::XmasGift), 1);
  game.Tap("GachaButton");
  EXPECT_EQ(Held(Item::XmasGift), 0);
  EXPECT_TRUE(UI().IsShown(UITAG::GachaPage));
}

TEST_F(Campaigns, TheOddsAreThoseOfTheCampaignThatIsOpen) {
  game.StartPlaying();
  // Closes the panel after reading, so that the next campaign is opened from the start.
  const auto oddsOf = [this](int campaign) {
    MergePanel().OpenUI(campaign);
    game.Tap("odds");
    const std::vector<std::string> odds = TextsIn("ProbabilityLayout");
    MergePanel().CloseUI();
    return odds;
  };
  const std::vector<std::string> christmas = oddsOf(kChristmasMerge);
  // Opening another campaign and then the first again shows that the odds follow the open campaign
  // and are not left over from the one before.
  EXPECT_NE(oddsOf(kSpringMerge), christmas);
  EXPECT_EQ(oddsOf(kChristmasMerge), christmas);
}

TEST_F(Campaigns, TheWindowsCloseButtonClosesTheMergePanelFromTheOddsButOnlyTheTutorialFromIt) {
  game.StartPlaying();
  // From the odds the close button takes the whole panel away, from the help page only the
  // tutorial, so the panel is still open there and has to be closed by hand before the next round.
  for (const auto& [page, isStillOpen] : {std::pair{"odds", false}, {"help", true}}) {
    SCOPED_TRACE(page);
    MergePanel().OpenUI(kChristmasMerge);
    game.Tap(page);
    game.Tap("MergeEvent/close");
    game.Settle();
    EXPECT_EQ(UI().IsShown(UITAG::MergeEvent), isStillOpen);
    EXPECT_EQ(game.IsShown("EventPanel"), isStillOpen);
    MergePanel().CloseUI();
    game.Settle();
  }
}

TEST_F(Campaigns, ATrackRewardIsPaidOnceAndMissingPointsCanBeBought) {
  game.clock.Set(MakeDateTime(2027, 2, 10, 12));
  game.StartPlaying([] { Player::Data().GameCoin = 10'000; });
  UI().GetUIController<UICollectReward>(UITAG::CollectReward).OpenUI(kWinterCollect);
  const TrackReward first(kWinterCollect, *Tables()._CollectEventRewardTable.begin(), RewardTrack::Normal);
  const int price = first.DiamondRequire();
  // With a price of 0 no points would be missing, and the purchase below would show nothing.
  ASSERT_GT(price, 0);

  game.Settle();
  // The tap goes to the normal reward of the first row shown, which has to be the one that the
  // table's first entry describes.
  game.Tap(*game.Find("ComponentRoot")->Child(0).Find("normal"));
  game.Tap("yesButton");
  EXPECT_TRUE(first.IsTaken());
  // The purchase makes up the missing points and pays the reward in one go, so receiving it again
  // must fail.
  EXPECT_EQ(first.MissingPoints(), 0);
  EXPECT_EQ(Player::Data().GameCoin, 10'000 - price);
  EXPECT_FALSE(first.Receive());
}

TEST_F(Campaigns, TheTrackCountsTheWholeDaysAndHoursLeft) {
  using namespace std::chrono_literals;
  game.clock.Set(MakeDateTime(2027, 2, 10, 12));
  game.StartPlaying();
  const DateTime end = GlobalDefine::GetEventEndTime(kWinterCollect);
  // Both numbers are rounded down: 53 hours are 2 days and 5 hours, another 59 minutes change
  // nothing, and one minute short of a day is 0 days and 23 hours.
  for (const auto& [left, days, hours] :
       {std::tuple<Duration, int, int>{53h, 2, 5}, {53h + 59min, 2, 5}, {23h + 59min, 0, 23}}) {
    // The clock is moved before the panel opens, so the time left is exactly the value from the
    // table.
    game.clock.Set(end - left);
    UI().GetUIController<UICollectReward>(UITAG::CollectReward).OpenUI(kWinterCollect);
    game.Settle();
    EXPECT_EQ(game.TextOf("EventTime"), fmt::format("{}{} {} {} {}", Localize(Text::TimeLeftLabel), days,
                                                    Localize(Text::Days), hours, Localize(Text::Hours)));
    // Closes the panel, so that the next round opens it anew with the new time.
    game.PressBack();
  }
}

TEST_F(Campaigns, TheEventBoxKeepsItsFreeUnlockUntilAnOfferIsShown) {
  // With neither source able to show an ad, the first tap on the unlock button cannot lead to an
  // offer.
  game.platform.directAds.available = game.platform.mediationAds.available = false;
  game.StartPlaying();
  PlayerData& data = Player::Data();
  data.EventADFreeTimes = 1;
  const int opened = data.EventADCounter;
  UI().Open(UITAG::EventAD);
  game.Tap("ADUnlockButton");
  EXPECT_EQ(data.EventADFreeTimes, 1);

  // Closes the message box left by the failed try, which would otherwise be in the way of the next
  // tap.
  game.Tap("yesButton");
  game.platform.mediationAds.available = true;
  game.Tap("ADUnlockButton");
  // The free unlock is spent as soon as the ad is on offer, while the box itself is counted only
  // after the ad has finished.
  EXPECT_EQ(data.EventADFreeTimes, 0);
  game.platform.mediationAds.Finish(true);
  game.Settle();
  EXPECT_EQ(data.EventADCounter, opened + 1);
  game.errors.lines.clear();  // The loads that failed.
}

TEST_F(Campaigns, AnAdSkipItemSpendsTheFreeUnlockInTheSaveThatPaysTheBox) {
  game.StartPlaying([] { Player::Data().ItemBag[Item::AdSkip] = 1; });
  const int opened = Player::Data().EventADCounter;
  UI().Open(UITAG::EventAD);
  game.Tap("ADUnlockButton");
  // The game is killed straight after the tap, with no time to settle. The opened box, the spent
  // unlock and the used item must therefore all be in the save already, or the player could end up
  // with one and not the others.
  game.Kill();
  game.Resume();
  EXPECT_EQ(Player::Data().EventADCounter, opened + 1);
  EXPECT_EQ(Player::Data().EventADFreeTimes, 0);
  EXPECT_EQ(Held(Item::AdSkip), 0);
}

TEST_F(Campaigns, TheGlobeIsCleanedOnlyWithAllItsMaterials) {
  game.StartPlaying([] {
    Player::Data().Decorations[std::make_shared<CustomVector3>(CustomVector3{6, 4, 0})] = {.ItemID = Item::DirtyGlobe,
                                                                                           .Coordinate = {6, 4, 0}};
  });
  // The globe is the only decoration, so the first entry is always the one meant.
  const auto stage = [] { return Player::Data().Decorations.begin()->second.ItemID; };
  UI().GetUIController<UIGlobe>(UITAG::Globe).OpenUI(Item::DirtyGlobe);
  game.Tap("CleanButton");
  // Answers the box that opens when materials are lacking; the globe must stay as it was.
  game.Tap("yesButton");
  EXPECT_EQ(stage(), Item::DirtyGlobe);

  const int recipe = Tables()._ItemTable.at(Item::DirtyGlobe).CombinationTableID;
  std::vector<PlayerItem> materials = Tables()._CombinationTable.at(recipe).CombinationList;
  // The recipe lists the dirty globe among its own materials. That one stands on the map and is
  // not in the bag, so it is taken off the list of things to hand out and to check.
  std::erase_if(materials, [](PlayerItem material) { return material.id == Item::DirtyGlobe; });
  // Exactly the needed amounts are given, so a bag without any of them afterwards shows that each
  // was used up in full.
  for (const auto [id, quantity] : materials) Player::Data().ItemBag[id] = quantity;
  game.Tap("CleanButton");
  // The next stage of the globe has the next item number.
  EXPECT_EQ(stage(), Item::DirtyGlobe + 1);
  for (const PlayerItem& material : materials) EXPECT_EQ(Held(material.id), 0);
}

TEST_F(Campaigns, TheEarthHourGiftIsGivenOnce) {
  const auto claimOnTheLastPage = [this] {
    UI().Open(UITAG::EarthHourInfo);
    // The claim button is on the fifth page, four turns from the first.
    for (int page = 1; page < 5; ++page) game.Tap("EarthHourInfo/nextPage");
    game.Tap("claimButton");
  };
  game.StartPlaying();
  claimOnTheLastPage();
  // The second claim comes after a restart, so that the gift was taken has to be remembered in the
  // save.
  game.Restart();
  claimOnTheLastPage();
  EXPECT_EQ(Held(Item::EarthHourPolarBear), 1);
}

// Santa flies and is caught as a campaign's messenger is.
struct Flyer {
  const char* name;
  DateTime when;
  // A function and not a reference, because the table is built before any game runs and the flyer
  // can only be looked up once one does.
  GiftMessenger& (*find)();
};
// Makes the test framework print a flyer by its name.
void PrintTo(const Flyer& flyer, std::ostream* out) { *out << flyer.name; }

const Flyer kFlyers[] = {
    {"Messenger", GameHarness::kDefaultTime,
     []() -> GiftMessenger& {
       return *Scene::Current().Root().FindInChildren<MergeEventManager>()->Object().FindInChildren<GiftMessenger>();
     }},
    {"Santa", MakeDateTime(2021, 12, 24, 12), []() -> GiftMessenger& { return *XmasEventManager::Instance()->Santa; }},
};

class GiftFlyers : public GameTest, public testing::WithParamInterface<Flyer> {};

TEST_P(GiftFlyers, APanThatSetsOutOnTheFlyerCatchesNothing) {
  game.clock.Set(GetParam().when);
  game.StartPlaying();
  GiftMessenger& flyer = GetParam().find();
  while (!flyer.IsFlying()) game.RunFor(1, 0.5f);
  game.RunFor(2);
  // Starts a drag at the flyer's present place and returns the gifts then held. The start is
  // turned into screen coordinates, since the length of the drag is given in pixels.
  const auto giftsAfterDrag = [&](float pixels) {
    const Vec2 point = flyer.Object().FindInChildren<Collider>()->Bounds().Center();
    game.LookAt(point);
    const Vec2 from = Camera::Main().WorldToScreen(point);
    game.Drag(from, from + Vec2{pixels, 0});
    return ItemBagManager::Instance()->CheckItemQuantity(Item::XmasGift);
  };
  // A drag of 60 pixels counts as moving the view and catches nothing, while one of 40 still
  // counts as a tap. The flyer must be in the air in between, or the second drag would have
  // nothing to catch.
  EXPECT_EQ(giftsAfterDrag(60), 0);
  EXPECT_TRUE(flyer.IsFlying());
  EXPECT_EQ(giftsAfterDrag(40), 1);
}

// The flyer's name becomes part of the test's name, so it must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Both, GiftFlyers, testing::ValuesIn(kFlyers),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace pallidora
