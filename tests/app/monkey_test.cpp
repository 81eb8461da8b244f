// A monkey plays the whole game. PALLIDORA_MONKEY_FRAMES and PALLIDORA_MONKEY_SEED make a longer or another run.
#include <random>
#include <set>

#include "core/items/item_bag_manager.h"
#include "core/player/player.h"
#include "core/startup/game_controller.h"
#include "engine/input/collider.h"
#include "engine/scene/roster.h"
#include "engine/widgets/canvas.h"
#include "foundation/enum_names.h"
#include "support/environment.h"
#include "support/game_test.h"
#include "ui/framework/ui_manager.h"

namespace pallidora {
namespace {

// One way to start a run. The name becomes part of the test's name, so it must be unique and made
// of letters, digits and underscores. The start time feeds both the game's clock and the monkey's
// dice.
struct Scenario {
  const char* name;
  DateTime start;
  bool isRich;
};

constexpr Scenario kScenarios[] = {
    {"NewGame", GameHarness::kDefaultTime, false},
    {"NewGameAtNewYear", MakeDateTime(2022, 2, 1, 9), false},
    {"Rich", GameHarness::kDefaultTime, true},
    {"RichInSpring", MakeDateTime(2027, 4, 12, 20), true},
    {"RichAtChristmas", MakeDateTime(2021, 12, 18, 12), true},
    {"RichAtNewYear", MakeDateTime(2022, 1, 20, 12), true},
    {"RichAtPride", MakeDateTime(2021, 10, 23, 12), true},
    {"RichOnMothersDay", MakeDateTime(2021, 5, 9, 12), true},
};

// Handed to StartPlaying for the rich scenarios. Creatures come last, so MonsterBorn is asked
// about land that has already been through an update with its water.
void MakeRich() {
  Player& player = *Player::Instance();
  PlayerData& data = Player::Data();
  data.GameCoin = 5000;
  data.SetEnergy(5'000'000);
  data.SunAvailable = data.CoralPurchased = data.PrehistoryPurcahsed = true;
  for (const ItemTableData& item : Tables()._ItemTable) {
    const bool isCurrency =
        item.FunctionType == ItemFunctionType::Diamond || item.FunctionType == ItemFunctionType::Energy;
    if (!isCurrency && (item.FunctionType != ItemFunctionType::DNARecover || Random::Chance(0.05f))) {
      data.ItemBag[item.id] = Random::Between(1, 9);
    }
  }
  for (TileGround* tile : player.GetAllTileGround()) tile->SetWater(Random::Between(0, 2500));
  player.GameUpdate(1);
  for (TileGround* tile : player.GetAllTileGround()) {
    const MonsterRef creature = Random::Chance(0.3f) ? tile->MonsterBorn(true) : nullptr;
    if (creature) tile->AddMonster(creature);
  }
}

class Monkey {
 public:
  Monkey(GameHarness& game, unsigned seed) : game(game), dice(seed) {}

  void Act() {
    using std::chrono::minutes;
    // The limits add up, so an act's share is the gap to the limit before it. From 480 to 640
    // makes 16% for the map, while a quit request gets only 985 to 987, or 0.3%.
    const int roll = Below(1000);
    if (roll < 480) {
      TapAButton();
    } else if (roll < 640) {
      TapSomethingOnTheMap();
    } else if (roll < 740) {
      game.TapScreen(AnyPixel());
    } else if (roll < 800) {
      game.Drag(AnyPixel(), AnyPixel(), 0.05f);
    } else if (roll < 820) {
      game.Pinch(AnyPixel(), static_cast<float>(Below(400)), static_cast<float>(Below(400)), 0.05f);
    } else if (roll < 860) {
      if (HasPanel() || Below(20) == 0) game.PressBack();
    } else if (roll < 930) {
      game.RunFor(static_cast<float>(Below(4)), 0.25f);
    } else if (roll < 950) {
      FinishOffers();
    } else if (roll < 960) {
      game.Resize({640 + Below(1400), 480 + Below(700)});
    } else if (roll < 975) {
      // The span runs from -200 to 1799 minutes, so it can also be negative.
      game.Minimise(minutes{Below(2000) - 200});
    } else if (roll < 980) {
      game.clock.Advance(minutes{Below(3000) - 1500});
    } else if (roll < 985) {
      game.Screenshot();
    } else if (roll < 988) {
      game.platform.device.RequestQuit();
    } else {
      ReturnToTheMap();
    }
    // These frames let the act take effect. They also make the frame count grow after acts that
    // run no frames themselves, so the test's loop comes to an end.
    game.RunFor(0.1f, 1.f / 30);
    NotePanels();
    // Asked after the frames, so a quit that the game itself requested is caught as well. The
    // panels are noted first, because a relaunch starts the screens afresh.
    if (game.platform.device.IsQuitRequested()) Relaunch();
    // The monkey takes the ads away itself.
    std::erase_if(game.errors.lines, [](const std::string& line) { return line.starts_with("Rewarded ad failed"); });
  }

  std::uint64_t Frames() const { return earlierFrames + Scene::Current().FrameCount(); }

  std::set<std::string_view> reached;

 private:
  // Gives 0 to bound - 1. The bound must be above zero, so callers that pick from a list first
  // make sure that it is not empty.
  int Below(int bound) { return static_cast<int>(dice() % bound); }
  Vec2 AnyPixel() { return Vec2(Below(1000), Below(1000)) / 1000.f * game.display.size; }
  static bool HasPanel() {
    if (UI().IsShown(UITAG::GroundInfo) || UI().IsShown(UITAG::DecorationPanel)) return true;
    return std::ranges::any_of(UI().Object().AllInChildren<BasicUIController>(), [](const BasicUIController* panel) {
      return panel->IsShown() && panel->_UIDisplayType != UIDisplayType::Unique;
    });
  }

  // A button counts only if the frontmost widget at its middle belongs to it. Its own label may
  // lie there, but not a panel that covers it.
  static bool CanBeTapped(const Button& button) {
    const Vec2 middle = button.Object().Position();
    const Widget* touched =
        button.IsRunning() && Canvas::Area().Contains(middle) ? Canvas::Main().WidgetAt(middle) : nullptr;
    return touched && touched->Object().IsWithin(button.Object());
  }

  void TapAButton() {
    std::vector<Button*> buttons = Canvas::Main().Object().AllInChildren<Button>();
    std::erase_if(buttons, [](const Button* button) { return !CanBeTapped(*button); });
    if (!buttons.empty()) game.TapScreen(Canvas::ToScreen(buttons[Below(std::ssize(buttons))]->Object().Position()));
  }

  // Picks a kind of thing first, or the many creatures would get all the taps.
  void TapSomethingOnTheMap() {
    // Keyed by object name: with 40 objects of one name and a single one of another, each name
    // gets half of the taps. The map is sorted, which keeps the choice of a name repeatable for a
    // seed.
    std::map<std::string, std::vector<Vec2>> places;
    for (const Collider* collider : Roster<Collider>::Members()) {
      places[collider->Object().Name()].push_back(collider->Bounds().Center());
    }
    if (places.empty() || !GameController::Instance()->IsInGameplay()) return;
    const std::vector<Vec2>& kind = std::next(places.begin(), Below(std::ssize(places)))->second;
    const Vec2 point = kind[Below(std::ssize(kind))];
    // The view must move first, because the screen point of a place depends on where the camera
    // looks.
    game.LookAt(point);
    game.TapScreen(Canvas::ToScreen(Canvas::FromWorld(point)), Below(12) == 0 ? 1.4f : 0);
  }

  void FinishOffers() {
    game.platform.directAds.available = Below(5) > 0;
    game.platform.mediationAds.available = Below(2) > 0;
    game.platform.directAds.Finish(Below(4) > 0);
    // The count of shows is set back to zero as it is read, so one show is not finished twice.
    if (std::exchange(game.platform.mediationAds.shows, 0) > 0) game.platform.mediationAds.Finish(Below(4) > 0);
  }

  void ReturnToTheMap() {
    const GameController& controller = *GameController::Instance();
    if (!controller.IsInGameplay()) return;
    // Each round takes one step: Back closes a panel, or a tap on the rain button is tried against
    // a control state other than ECS_None. With neither at hand the round just settles. Thirty
    // rounds without reaching the plain map count as being stuck, and the throw fails the test.
    for (int attempt = 0; attempt < 30; ++attempt) {
      game.Settle();
      const SceneObject* rain = game.Find("FunctionButton/rain");
      const bool rainIsAtHand = rain && CanBeTapped(rain->Get<Button>());
      if (HasPanel()) {
        game.PressBack();
      } else if (rainIsAtHand && controller.CurrentControlState() == ControlState::ECS_None) {
        return;
      } else if (rainIsAtHand) {
        game.Tap(*rain);
      }
    }
    throw std::runtime_error(fmt::format("no way back to the map from {}, with {} in front",
                                         EnumName(controller.CurrentControlState()), Frontmost()));
  }

  std::string Frontmost() const {
    const Widget* widget = Canvas::Main().WidgetAt(Canvas::Area().Center());
    return widget ? widget->Object().Path() : "nothing";
  }

  void Relaunch() {
    // Read before Quit, while the scene that counted these frames is still the current one.
    // Frames() adds them to the count of the next scene.
    earlierFrames += Scene::Current().FrameCount();
    game.Quit();
    game.clock.Advance(std::chrono::minutes{Below(1500)});
    game.Launch();
    game.RunFor(6, 0.25f);
  }

  void NotePanels() {
    // Relies on GachaPage having the highest value; a tag above it would go unnoted.
    for (int value = 1; value <= static_cast<int>(UITAG::GachaPage); ++value) {
      if (UI().IsShown(static_cast<UITAG>(value))) reached.insert(EnumName(static_cast<UITAG>(value)));
    }
  }

  GameHarness& game;
  std::mt19937 dice;
  std::uint64_t earlierFrames = 0;
};

class MonkeyTest : public GameTest, public testing::WithParamInterface<Scenario> {};

TEST_P(MonkeyTest, NeitherBreaksTheGameNorGetsStuck) {
  const std::uint64_t frames = FromEnvironment("PALLIDORA_MONKEY_FRAMES", 5000);
  game.seed = FromEnvironment("PALLIDORA_MONKEY_SEED", 1);
  game.clock.Set(GetParam().start);
  if (GetParam().isRich) {
    game.StartPlaying(MakeRich);
  } else {
    game.Launch();
  }

  // The day varies the dice between scenarios: with seed 1, the start on 20 January gives 20001.
  // The loop stops at the first error line, so the log ends near the act that caused it.
  Monkey monkey(game, game.seed + Calendar(GetParam().start).day * 1000);
  while (monkey.Frames() < frames && game.errors.lines.empty()) monkey.Act();
  fmt::print("{} frames; reached {}\n", monkey.Frames(), fmt::join(monkey.reached, " "));
}

INSTANTIATE_TEST_SUITE_P(From, MonkeyTest, testing::ValuesIn(kScenarios),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace pallidora
