/*
 * Carries out the answers that the player gives to the ships. A typical confirmation has the event
 * manager start the visit, turns the camera to the tile where it takes place and sends the ship
 * away. The gardener's ship is sent away only on success. The good ship plays a video instead, and
 * the end of that video leads to OnFinishAD, which has the reward booked and shows its effect.
 */
#include "core/player/player.h"
#include "engine/animation/animator.h"
#include "engine/widgets/canvas.h"
#include "events/visitors/event_view_manager.h"
#include "foundation/global_define.h"
#include "foundation/text/localize.h"
#include "foundation/text/text_ids.h"
#include "map/audio/audio_manager.h"
#include "map/camera/move_camera.h"
#include "platform/analytics.h"
#include "platform/platform.h"
#include "services/ads/ad_manager.h"
#include "ui/framework/text_pop_up.h"
#include "ui/framework/ui_manager.h"

namespace pallidora {
namespace {

constexpr float kArrivalViewSize = 3.4f;
constexpr float kCampViewSize = 3.7f;
constexpr float kFocusSeconds = 2;
constexpr int kIconsForFare = 5;

// Bounds for the number of icons in an effect. It is drawn anew each time and is only for show; it
// does not set the size of the reward.
struct IconCount {
  int Draw() const { return Random::Between(fewest, most); }
  int fewest, most;
};
constexpr IconCount kPlainIcons{2, 4};
constexpr IconCount kBonusIcons{2, 19};
constexpr IconCount kSuperIcons{20, 49};

EventManager& Visitors() { return Player::Instance()->_EventManager; }

// False when nobody came.
bool WatchArrival(const EventRef& visit, float viewSize = kArrivalViewSize) {
  // A visit without a tile counts as no arrival as well, and the camera then stays where it is.
  const TileGround* tile = visit ? visit->Tile() : nullptr;
  if (tile) MoveCamera::Instance()->CameraFocus(tile->Object(), viewSize, kFocusSeconds);
  return tile != nullptr;
}

// The ship stands in the world while the effects play on the canvas, so its position has to be
// converted.
Vec2 CanvasPointOf(const Animator& ship) { return Canvas::FromWorld(ship.Object().Position()); }

}  // namespace

void EventViewManager::SendShipAway() {
  Visitors().ResetOnAnswer();
  SetViewDirty();
}

void EventViewManager::OnConfirmTourGroup() {
  // Only the effects and the people depend on an arrival. The ship leaves in either case.
  if (WatchArrival(Visitors().AddTourGroupEvent())) {
    UI().PlayCoinEffect(CanvasPointOf(*_TourGroupAnimator), kIconsForFare);
    AudioManager::Instance()->PlayHumanDropSoundEffect();
    Run(CreateTourGroupPerson());
  }
  SendShipAway();
}

void EventViewManager::OnConfirmHotel() {
  WatchArrival(Visitors().AddHotelEvent());
  SendShipAway();
}

void EventViewManager::OnConfirmApe() {
  WatchArrival(Visitors().AddApeEvent());
  SendShipAway();
}

void EventViewManager::OnConfirmMonsterAdopt() {
  WatchArrival(Visitors().AddMonsterAdoptEvent());
  SendShipAway();
}

void EventViewManager::OnConfirmMonsterHunter() {
  // The order matters: the visit is added only once the hunter is known to be ready, so an unready
  // one leaves no event behind.
  const bool camps =
      Visitors().isMonsterHunterReady() && WatchArrival(Visitors().AddMonsterHunterEvent(), kCampViewSize);
  if (!camps) ShowMessage(Localize(Text::ShipHasNothing));
  SendShipAway();
}

void EventViewManager::OnConfirmGardenerEvent(const CombineGroundData& data) {
  const ERROR_CODE outcome = Visitors().AddGardenerEvent(data);
  // On any other outcome the offer stays pending. A lack of energy is also explained to the
  // player, who can then try again.
  if (outcome == ERROR_CODE::SUCCESS) SendShipAway();
  if (outcome == ERROR_CODE::ENERGY_NOT_ENOUGH) UI().PushMessage(Localize(Text::NotEnoughEnergy));
}

void EventViewManager::OnConfirmBulldozer() {
  Visitors().AddBulldozerEvent();
  SendShipAway();
}

void EventViewManager::OnConfirmGoodShip() {
  const auto offer = [this](ADRewardType reward) {
    ADManager& offers = *ADManager::Instance();
    // Set before the video starts, so that its end finds the callback. The reward is captured by
    // value because this method may long have returned by then.
    offers.FinishCallback = {this, [this, reward] { OnFinishAD(reward); }};
    offers.playAD();
  };
  // The campaign goes first and does not ask whether the ship is ready.
  if (GlobalDefine::IsDuringNewYearCampaigh()) {
    offer(ADRewardType::RedEnvelope);
  } else if (Visitors().isGoodShipReady()) {
    // Settled before the video, so that the reward is the one offered at the click even if the
    // ship's state changes meanwhile.
    const bool isSuper = Visitors().isSuperGoodShipReady();
    Platform::Current().GetAnalytics().Log(AnalyticsEvent::RewardedAdClick(isSuper ? "Super Good Ship" : "Good Ship"));
    offer(isSuper ? ADRewardType::SuperEnergy : ADRewardType::Energy);
  }
  // The mission asks for the visit, not for the video.
  Player::Instance()->UpdateMissionProgress(MissionType::GoodShip);
}

void EventViewManager::OnFinishAD(ADRewardType type) {
  // The event manager has the last word: if it declines the reward, there is no effect and the
  // ship's animation is left alone.
  if (!Visitors().OnConsumeAD(type)) return;
  const Vec2 ship = CanvasPointOf(*_GoodShipAnimator);
  switch (type) {
    case ADRewardType::Diamond:
      UI().PlayCoinEffect(ship, kPlainIcons.Draw());
      break;
    case ADRewardType::Energy:
      UI().PlayEnergyEffect(ship, kPlainIcons.Draw());
      break;
    case ADRewardType::SuperEnergy:
      UI().PlayEnergyEffect(ship, kSuperIcons.Draw());
      break;
    case ADRewardType::BonusEnergy:
      UI().PlayEnergyEffect(ship, kBonusIcons.Draw());
      break;
    case ADRewardType::RedEnvelope:
      UI().PlayRedenvelopeEffect(ship, 1);
      break;
  }
  // Asked only after the reward has been consumed, so that the answer already takes this visit
  // into account.
  _GoodShipAnimator->SetBool("Exist", Visitors().isGoodShipReady());
}

}  // namespace pallidora
