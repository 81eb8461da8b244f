#pragma once

#include <vector>

#include "core/player/player_data.h"
#include "engine/graphics/sprite.h"
#include "ui/framework/basic_ui_controller.h"

namespace pallidora {

class Animator;
class CandidateIcon;
class Image;
class Label;
class MagnifierCarousel;
class Toggle;

// The creature search, with a page for each of its states: choose a magnifier, confirm, wait, collect.
class UIMonsterClock final : public BasicUIController {
 public:
  bool CloseUI() override;
  void SetToCertainMagnifier(int itemID);
  void OnBoostWithEnergy();
  void OnEndOfClockEffect();

  void Bind(TemplateBinder& bind) override;

 private:
  // The pages (ui_monster_clock.cpp).
  void OnEnable() override;
  void Update() override;
  void UpdatePageStatus();
  void ShowSearchPage();
  void ShowConfirmPage();
  void ShowWaitPage();
  void ShowAnswerPage();
  void OnClickSearch();
  void ChangeAutoSearchState();
  void OnClickConfirmNextMonster();
  void OnClickDiscardNextMonster();
  void OnClickConfirmAnswer();

  // Cutting the wait short (search_boosts.cpp).
  void ShowBoostButtons();
  void OnBoostWithDiamond();
  void OnConfirmDiamondBoost();
  void OnBoostWithAD();
  void PlayClockEffect();

  Handle<SceneObject> SearchLayout, ConfirmLayout, BoostLayout, AnswerLayout;
  Handle<Label> Content;

  Handle<MagnifierCarousel> carousel;
  Handle<Toggle> AutoSwitch;

  std::vector<Handle<CandidateIcon>> ConfirmIcon;
  Handle<Label> ConfirmTime;
  Handle<SceneObject> MagnifierUp, WeatherUp;
  Handle<Image> WeatherUpImage;

  std::vector<Handle<CandidateIcon>> BoostIcon;
  Handle<Label> Timer, DiamondCostText;
  // The parts named for energy are those of the video boost.
  Handle<SceneObject> EnergyBoostButton;
  Handle<Label> EnergyBoostText;
  Handle<Image> EnergyIcon;
  SpriteRef ADIcon, TicketIcon;
  Handle<Animator> ClockEffect;

  Handle<CandidateIcon> FinalIcon;
  Handle<Label> AnswerGroupText;

  SearchMonsterState PageStatus = SearchMonsterState::None;
  bool isPlayingEffect = false;
  // The mission hears of it on closing, so that its result does not interrupt the search.
  bool isConfirmSearch = false;
};

}  // namespace pallidora
