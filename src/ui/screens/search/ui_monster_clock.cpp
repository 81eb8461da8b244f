/*
 * Runs the search screen as a set of pages, one for each value of NextMonsterState in the player's
 * data. Button handlers change the player's state, and UpdatePageStatus copies it into PageStatus,
 * switches the layouts and fills the page; Update calls it whenever the two differ and no clock
 * effect is playing. The candidates and the found creature also live in the player's data, so
 * closing the screen loses none of them. Confirm and wait pages share ShowCandidates, and the wait
 * page first removes candidates for good.
 */
#include "ui/screens/search/ui_monster_clock.h"

#include "core/items/item_bag_manager.h"
#include "core/player/player.h"
#include "core/startup/game_controller.h"
#include "engine/animation/animator.h"
#include "engine/templates/template_binder.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/toggle.h"
#include "foundation/image_loader.h"
#include "foundation/text/countdown.h"
#include "foundation/text/localize.h"
#include "map/camera/move_camera.h"
#include "map/map_tools.h"
#include "ui/screens/search/candidate_icon.h"
#include "ui/screens/search/magnifier_carousel.h"

namespace pallidora {
namespace {

constexpr int kNoMagnifier = 0;

// Progress is the share of the wait that is left, from 1 down to 0. With 9 candidates, 0.6 keeps
// all 9, 0.4 keeps 4, 0.1 keeps 2 and 0 keeps 1. Fewer than 4 candidates skip the middle step, so
// 3 of them drop to 2 at 0.4. The result may be larger than the count, in which case nothing is
// removed.
int CandidatesToKeep(int count, float progress) {
  constexpr float kHalfway = 0.5f, kLastQuarter = 0.25f;
  constexpr int kShortList = 4, kFinalists = 2;
  if (progress > kHalfway) return count;
  if (progress > kLastQuarter && count >= kShortList) return kShortList;
  return progress == 0 ? 1 : kFinalists;
}

// Rules wrong guesses out, for good, as the wait runs down.
void NarrowCandidates() {
  // A reference into the player's data, so what is erased below stays erased on later visits.
  CountMap& candidates = Player::Data().NextMonsterCandidate;
  const int kept = CandidatesToKeep(std::ssize(candidates), Player::Instance()->GetNextMonsterProgress());
  // The ids are copied first, because erasing from the map while looping over it would break the
  // loop. Shuffling the copy keeps the map's order from deciding which guesses go.
  std::vector<int> ids;
  for (const auto& [id, weight] : candidates) ids.push_back(id);
  GlobalDefine::ShuffleList(ids);
  for (const int id : ids) {
    // The creature that will really come is skipped wherever it stands in the list, so it is the
    // one left when a single candidate is kept.
    if (std::ssize(candidates) > kept && id != Player::Data().NextMonsterData->_MonsterID) candidates.erase(id);
  }
}

// Gives the species in the order of their icons.
std::vector<int> ShowCandidates(const std::vector<Handle<CandidateIcon>>& icons) {
  const CountMap& candidates = Player::Data().NextMonsterCandidate;
  float totalWeight = 0;
  // The total covers every candidate, even those that find no icon below, so the chances shown can
  // add up to less than 100%. After narrowing, the remaining chances grow: of weights 1, 3 and 4
  // the first has 12.5%, and once the 4 is gone it has 25%.
  for (const auto& [id, weight] : candidates) totalWeight += weight;

  std::vector<int> shown;
  for (const auto& [id, weight] : candidates) {
    if (shown.size() == icons.size()) break;
    // The lower bound of 1 avoids a division by zero when all weights are 0.
    icons[shown.size()]->ShowCandidate(id, weight / std::max(totalWeight, 1.f));
    shown.push_back(id);
  }
  for (size_t i = 0; i < icons.size(); ++i) icons[i]->Object().SetActive(i < shown.size());
  return shown;
}

}  // namespace

PALLIDORA_COMPONENT(UIMonsterClock);

void UIMonsterClock::Bind(TemplateBinder& bind) {
  BasicUIController::Bind(bind);
  bind("Content", Content);
  bind.Action("OnCancel", &UIMonsterClock::CloseUI);

  bind("SearchLayout", SearchLayout);
  bind("carousel", carousel);
  bind("AutoSwitch", AutoSwitch);
  bind.Action("OnClickSearch", &UIMonsterClock::OnClickSearch);
  bind.Action("ChangeAutoSearchState", &UIMonsterClock::ChangeAutoSearchState);

  bind("ConfirmLayout", ConfirmLayout);
  bind("ConfirmIcon", ConfirmIcon);
  bind("ConfirmTime", ConfirmTime);
  bind("MagnifierUp", MagnifierUp);
  bind("WeatherUp", WeatherUp);
  bind("WeatherUp/icon", WeatherUpImage);
  bind.Action("OnClickConfirmNextMonster", &UIMonsterClock::OnClickConfirmNextMonster);
  bind.Action("OnClickDiscardNextMonster", &UIMonsterClock::OnClickDiscardNextMonster);

  bind("BoostLayout", BoostLayout);
  bind("BoostIcon", BoostIcon);
  bind("Timer", Timer);
  bind("DiamondBoostButton/cost", DiamondCostText);
  bind("EnergyBoostButton", EnergyBoostButton);
  bind("EnergyBoostButton/label", EnergyBoostText);
  bind("EnergyBoostButton/icon", EnergyIcon);
  bind("ClockEffect", ClockEffect);
  bind.Required("ADIcon", ADIcon);
  bind.Required("TicketIcon", TicketIcon);
  bind.Action("OnBoostWithDiamond", &UIMonsterClock::OnBoostWithDiamond);
  bind.Action("OnBoostWithAD", &UIMonsterClock::OnBoostWithAD);
  bind.Action("OnBoostWithEnergy", &UIMonsterClock::OnBoostWithEnergy);

  bind("AnswerLayout", AnswerLayout);
  bind("FinalIcon", FinalIcon);
  bind("AnswerGroupText", AnswerGroupText);
  bind.Action("OnClickConfirmAnswer", &UIMonsterClock::OnClickConfirmAnswer);
}

// The screen may have been closed in the middle of a boost.
void UIMonsterClock::OnEnable() { OnEndOfClockEffect(); }

bool UIMonsterClock::CloseUI() {
  // The flag is cleared before the mission is told, so one confirmed search is reported once, even
  // if the screen is closed again during that call.
  if (std::exchange(isConfirmSearch, false)) Player::Instance()->UpdateMissionProgress(MissionType::MonsterSearch);
  return BasicUIController::CloseUI();
}

void UIMonsterClock::Update() {
  const Player& player = *Player::Instance();
  // While the effect plays, a change of state is left for OnEndOfClockEffect to show; otherwise
  // the new page would appear under the animation.
  if (PageStatus != Player::Data().NextMonsterState && !isPlayingEffect) UpdatePageStatus();
  if (PageStatus != SearchMonsterState::Wait) return;
  Timer->SetText(CountdownText(static_cast<int>(player.GetNextMonsterTime())));
  DiamondCostText->SetText(fmt::format("X {}", player.GetBoostMonsterCost()));
}

void UIMonsterClock::UpdatePageStatus() {
  using enum SearchMonsterState;
  PageStatus = Player::Data().NextMonsterState;
  SearchLayout->SetActive(PageStatus == None);
  ConfirmLayout->SetActive(PageStatus == Confirm);
  BoostLayout->SetActive(PageStatus == Wait);
  AnswerLayout->SetActive(PageStatus == Answer);
  // PlayClockEffect hides this text, and each page expects it to be visible.
  Content->Object().SetActive(true);
  switch (PageStatus) {
    case None:
      return ShowSearchPage();
    case Confirm:
      return ShowConfirmPage();
    case Wait:
      return ShowWaitPage();
    case Answer:
      return ShowAnswerPage();
  }
}

void UIMonsterClock::ShowSearchPage() {
  Content->SetText(Localize(Text::SearchPrompt));
  AutoSwitch->SetOn(Player::Data().AutoSearch);
  carousel->Rebuild();
}

// Works only once ShowSearchPage has filled the carousel. An item that is not in the row leaves
// the choice as it was.
void UIMonsterClock::SetToCertainMagnifier(int itemID) { carousel->Select(itemID); }

void UIMonsterClock::OnClickSearch() {
  Player::Instance()->SetCurrentMagnifierType(carousel->SelectedItem());
  CloseUI();
  EnterMapTool(ControlState::ECS_SearchMonster);
}

void UIMonsterClock::ChangeAutoSearchState() {
  PlayerData& data = Player::Data();
  data.AutoSearch = AutoSwitch->IsOn();
  // Switching on also runs the automatic search at once with the stored tick, while switching off
  // only stores the flag.
  if (data.AutoSearch) Player::Instance()->AutoSearchUpdate(data.NextMonsterTick);
}

void UIMonsterClock::ShowConfirmPage() {
  const Player& player = *Player::Instance();
  const WeatherType weather = WeatherManager::CurrentWeather();
  const SpriteRef weatherIcon = ImageLoader::LoadWeatherImage(true, weather, WeatherManager::DayAndNight());
  const std::vector<int> species = ShowCandidates(ConfirmIcon);
  const auto likesWeather = [&](int id) { return Tables().GetMonsterTableByID(id).Weather == weather; };
  for (size_t i = 0; i < species.size(); ++i) {
    // The species come in the order of their icons, so index i means the same creature in both
    // lists. The null sprite matters too: it removes a mark left by an earlier search.
    ConfirmIcon[i]->SetWeatherMark(likesWeather(species[i]) ? weatherIcon : nullptr);
  }
  WeatherUpImage->SetSprite(weatherIcon);
  // Looks only at the species that got an icon, so the weather sign appears exactly when at least
  // one icon bears the mark.
  WeatherUp->SetActive(std::ranges::any_of(species, likesWeather));
  MagnifierUp->SetActive(player.GetCurrentMagnifierType() == MagnifierType::HighRank);
  ConfirmTime->SetText(player.GetMonsterTime());
  Content->SetText(Localize(Text::SearchConfirm));
}

void UIMonsterClock::OnClickConfirmNextMonster() {
  Player& player = *Player::Instance();
  player.SetNextMonsterTime();
  if (player.GetCurrentMagnifierType() != MagnifierType::None) {
    // Taking the item saves the game, and that save must not hold the magnifier in hand any more.
    const int magnifier = player.CurrentMagnifier()->id;
    // The id had to be read before this line, since the magnifier in hand is given up here and
    // UpdateBag still needs to know which one to take.
    player.SetCurrentMagnifierType(kNoMagnifier);
    ItemBagManager::Instance()->UpdateBag(magnifier, -1);
  }
  isConfirmSearch = true;
  UpdatePageStatus();
}

void UIMonsterClock::OnClickDiscardNextMonster() {
  Player::Instance()->DiscardMonster();
  // The choice is dropped without a call to UpdateBag: in these handlers a magnifier is used up by
  // confirming, not by discarding.
  Player::Instance()->SetCurrentMagnifierType(kNoMagnifier);
  CloseUI();
}

void UIMonsterClock::ShowWaitPage() {
  Content->SetText(Localize(Text::SearchWaiting));
  // Has to come before ShowCandidates, which draws what is left in the map. It runs each time the
  // page is drawn, so coming back later in the wait shows fewer icons.
  NarrowCandidates();
  ShowCandidates(BoostIcon);
  ShowBoostButtons();
}

void UIMonsterClock::ShowAnswerPage() {
  const MonsterData& found = *Player::Data().NextMonsterData;
  FinalIcon->ShowFound(found._MonsterID, found._ViewIndex);
  // The new creature joins its group only when the answer is confirmed, so it is added here by
  // hand: with 2 already there, the text says 3.
  AnswerGroupText->SetText(Localize(Text::SearchGroupCount, Player::Instance()->GetMonsterCount(found._MonsterID) + 1));
  Content->SetText(Localize(Text::SearchFound));
}

void UIMonsterClock::OnClickConfirmAnswer() {
  constexpr float kFocusSeconds = 1.5f;
  Player& player = *Player::Instance();
  // Without a tile for the area the camera stays where it is, but the creature is still handed
  // over below. Passing the camera's own target size keeps the zoom.
  if (const TileGround* tile = player.GetTileByTag(Player::Data().NextMonsterData->_AreaTag)) {
    MoveCamera& camera = *MoveCamera::Instance();
    camera.CameraFocus(tile->Object(), camera.targetSize, kFocusSeconds);
  }
  player.OnAnswerBornAnimal();
  CloseUI();
}

}  // namespace pallidora
