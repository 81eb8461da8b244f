/*
 * Moves the cloud and shows its feelings. Update drives it all: it ends a nap, advances the
 * flight, adds the bobbing, and picks the next flight or nap when neither is going on. A flight is
 * only data set by MoveTo, which Fly then plays back, so a new call simply overwrites the old one.
 * When the cloud can be seen and is silent, Update hands over to ConsiderTalking.
 */
#include "map/cloud/cloud_manager.h"

#include "core/startup/game_controller.h"
#include "engine/animation/animator.h"
#include "engine/animation/state_behaviour.h"
#include "engine/input/collider.h"
#include "engine/templates/template_binder.h"
#include "engine/world/camera.h"
#include "engine/world/graphic.h"
#include "foundation/enum_names.h"
#include "ui/framework/ui_manager.h"

namespace pallidora {
namespace {

Vec2 RandomOffsetWithin(Vec2 reach) { return {Random::Range(-reach.x, reach.x), Random::Range(-reach.y, reach.y)}; }

// Ends the wave that SetEmotion has marked in isEmotion. While that flag stands, the cloud gives
// no tips and does not answer clicks.
struct OnEnterCloudEmotionEnd final : StateBehaviour {
  void OnStateExit(Animator&) const override { CloudManager::Instance()->isEmotion = false; }
};
PALLIDORA_STATE_BEHAVIOUR(OnEnterCloudEmotionEnd);

}  // namespace

PALLIDORA_COMPONENT(CloudManager);

void CloudManager::Bind(TemplateBinder& bind) {
  bind("CloudObject", CloudObject);
  bind("smoke1", smoke1);
  bind("smoke2", smoke2);
  bind.Action("OnClickCloud", &CloudManager::OnClickCloud);
}

void CloudManager::OnCreate() {
  GameController::Instance()->GameStateChanged.Connect(this, [this](GameState state) {
    if (state == GameState::EGS_Gameplay) AutoMove = true;
  });
}

void CloudManager::Update() {
  constexpr Vec2 kWithinView{5, 2.5f};
  constexpr float kSecondsIntoView = 2;
  if (Sleeping && (SleepDurationTimer -= FrameTime()) < 0) {
    Sleeping = false;
    SetEmotion(CloudEmotion::Normal);
  }
  if (Moving) Fly();
  if (Wiggle) Bob();
  if (AutoMove && !Moving && !Sleeping) Wander();
  // Comes after Wander, so that a requested flight replaces one just chosen at random. Several
  // requests before this point make a single flight.
  if (std::exchange(moveToScreen, false)) FlyNearCamera(kWithinView, kSecondsIntoView);
  if (!isTalking && IsOnScreen() && GameController::Instance()->CurrentGameState() != GameState::EGS_Opening) {
    ConsiderTalking();
  }
}

void CloudManager::MoveTo(Vec3 Target, float duration, bool curve) {
  constexpr Vec2 kWidestBend{3, 3};
  BeginPosition = CloudObject->Object().LocalPosition();
  // ThirdPosition is the control point of the curve. Left on the target, it gives a straight path
  // that slows towards its end: at half the time, three quarters of the way are done.
  ThirdPosition = TargetPosition = Target;
  if (curve) ThirdPosition += Vec3{RandomOffsetWithin(kWidestBend), 0};
  DurationTime = duration;
  deltatime = 0;
  Moving = true;
}

void CloudManager::FlyNearCamera(Vec2 reach, float duration) {
  // Aims at where the camera is now; the flight does not follow it if the view moves on.
  MoveTo({Vec2{Camera::Main().Position()} + RandomOffsetWithin(reach), kDepth}, duration, true);
}

void CloudManager::Fly() {
  deltatime += FrameTime();
  Moving = deltatime < DurationTime;
  // The last frame uses exactly 1, so the cloud ends on its target however long the frame was. A
  // duration of 0 gets there at once, without a division by 0.
  const float progress = Moving ? deltatime / DurationTime : 1;
  CloudObject->Object().SetLocalPosition(QuadraticBezier(BeginPosition, ThirdPosition, TargetPosition, progress));
}

// Back and forth along a line that slowly turns.
void CloudManager::Bob() {
  constexpr float _amplitude = 0.5f;
  constexpr float _mess = 0.5f;  // swings a second
  constexpr float kRadiansPerSwing = 2 * 3.14f;
  constexpr float kDegreesPerSecond = 15;
  constexpr float kPeriod = 360;
  wiggleTimer = std::fmod(wiggleTimer + FrameTime(), kPeriod);
  // A swing takes two seconds. After half a second the sine is at its peak, so the offset is 0.5
  // long, on a line turned by 7.5 degrees.
  const float swing = _amplitude * std::sin(_mess * wiggleTimer * kRadiansPerSwing);
  const Vec2 offset = Affine::From({0, 0}, {1, 1}, kDegreesPerSecond * wiggleTimer).ApplyToVector({0, swing});
  SceneObject& cloud = CloudObject->Object();
  // Adds only the change since the last frame. At rest the changes cancel out over time, so the
  // cloud sways about its place and does not drift away.
  cloud.SetLocalPosition(Vec2{cloud.LocalPosition()} + offset - std::exchange(WiggleOffset, offset));
}

// Called only when the cloud neither flies nor sleeps, so each choice lasts its 5 to 20 seconds
// before the next is made.
void CloudManager::Wander() {
  constexpr Vec2 kReach{10, 10};
  constexpr float kShortest = 5, kLongest = 20;
  const float seconds = Random::Range(kShortest, kLongest);
  if (Random::Chance(0.5f)) {
    FlyNearCamera(kReach, seconds);
  } else {
    CloudSleep(seconds);
  }
}

bool CloudManager::IsOnScreen() const {
  // Behind a full screen, a message or the terms it is not seen either.
  const UIManager& ui = UI();
  return Camera::Main().Visible().Overlaps(CloudObject->Get<Collider>().Bounds()) &&
         ui.CurrentOpenedNormalUI == UITAG::None && ui.CurrentOpenedPopup == UITAG::None && !ui.isTermOfUseShown();
}

void CloudManager::SetEmotion(CloudEmotion emotion) {
  CloudObject->ResetTrigger(lastTrigger);  // It may still be waiting for the end of a sentence.
  // The trigger is named like the emotion, except for YeahPose. lastTrigger is only a view, so the
  // text it points to must outlive this call.
  lastTrigger = emotion == CloudEmotion::YeahPose ? "YeahFinger" : EnumName(emotion);
  CloudObject->SetTrigger(lastTrigger);
  isEmotion = emotion == CloudEmotion::Hello;
}

void CloudManager::CloudSleep(float duration) {
  // A flight under way is not stopped: the cloud may doze while it drifts. Another call while it
  // sleeps starts the time afresh.
  Sleeping = true;
  SleepDurationTimer = duration;
  SetEmotion(CloudEmotion::Sleep);
}

// The emotions switch the objects of these parts, so this switches their sprites.
void CloudManager::SetFaceVisible(bool isVisible) {
  // The cloud needs parts with exactly these names.
  for (const char* part : {"Eve", "Mouth", "Flush"})
    CloudObject->Object().Find(part)->OwnGraphic()->SetEnabled(isVisible);
}

Sequence CloudManager::Smoke() {
  constexpr int kPuffs = 20;
  constexpr float kSecondsApart = 0.1f;
  // The puffs come over two seconds, the first after a tenth of a second, taking smoke1 and smoke2
  // in turn. Random speed, angle and size keep them from looking alike.
  for (int i = 0; i < kPuffs; ++i) {
    co_await Seconds(kSecondsApart);
    SceneObject& puff = (i % 2 == 0 ? smoke1 : smoke2).Instantiate(CloudObject->Object());
    puff.Get<Animator>().speed = Random::Range(0.2f, 0.4f);
    puff.SetRotation(Random::Range(0, 360));
    puff.SetScale(Random::Range(0.6f, 1));
  }
}

}  // namespace pallidora
