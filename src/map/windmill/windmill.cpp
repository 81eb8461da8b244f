/*
 * Turns taps on the windmill into energy and a burst of spin, and taps on its sign into the
 * upgrade panel. Both components are reached through the template's OnTap action and ask
 * GameController whether the tap counts before they do anything. The blades keep no state of their
 * own: the animator's speed is raised by a tap and brought back down by Update.
 */
#include "core/player/player.h"
#include "core/startup/game_controller.h"
#include "engine/animation/animator.h"
#include "engine/templates/template_binder.h"
#include "engine/widgets/canvas.h"
#include "map/audio/audio_manager.h"
#include "ui/framework/ui_manager.h"

namespace pallidora {
namespace {

// The windmill's blades: a tap gives energy and spins them.
class windmill final : public Component {
 public:
  void Bind(TemplateBinder& bind) override { bind.Action("OnTap", &windmill::OnTap); }

 private:
  static constexpr float kIdleSpeed = 0.2f;
  static constexpr float kTappedSpeed = 2;
  static constexpr float kSlowingPerFrame = 0.01f;

  void Start() override { Get<Animator>().speed = kIdleSpeed; }

  void Update() override {
    float& speed = Get<Animator>().speed;
    // Falls by 0.01 a frame and stops at the idle speed, so the way from 2 down to 0.2 takes about
    // 180 frames.
    speed = std::max(speed - kSlowingPerFrame, kIdleSpeed);
  }

  void OnTap() {
    const GameController& game = *GameController::Instance();
    const ControlState tool = game.CurrentControlState();
    // A tap also counts with the rain tool in hand; with another tool it does nothing.
    if (!game.IsInGameplay() || (tool != ControlState::ECS_None && tool != ControlState::ECS_ControlRain)) return;

    // Set rather than added, so quick taps restart the slowdown but never push the speed above 2.
    Get<Animator>().speed = kTappedSpeed;
    UI().PlayEnergyEffect(Canvas::FromWorld(Object().Position()), Random::Between(2, 4));
    AudioManager::Instance()->PlayWindmillSoundEffect();
    Player& player = *Player::Instance();
    const float gain = player.CurrentWindmill().EnergyPerClick;
    player.AdvanceAchievement(AchievementCounter::Power_With_Love, static_cast<int>(gain));
    player.gainEnergy(gain);
  }
};

// The sign beside the windmill, which opens its upgrade panel.
class WindmillUpgradeClicker final : public Component {
 public:
  void Bind(TemplateBinder& bind) override { bind.Action("OnTap", &WindmillUpgradeClicker::OnTap); }

 private:
  void OnTap() {
    const GameController& game = *GameController::Instance();
    // Under photo mode a second full screen would leave the viewfinder stranded.
    if (!game.IsInGameplay() || UI().CurrentOpenedNormalUI != UITAG::None) return;
    // Unlike the blades, the sign ignores taps made with the rain tool.
    if (game.CurrentControlState() != ControlState::ECS_ControlRain) UI().Open(UITAG::WindmillUpgrade);
  }
};

}  // namespace

PALLIDORA_COMPONENT(windmill);
PALLIDORA_COMPONENT(WindmillUpgradeClicker);

}  // namespace pallidora
