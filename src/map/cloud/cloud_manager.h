#pragma once

#include <string_view>

#include "engine/templates/template.h"
#include "foundation/singleton.h"

namespace pallidora {

class Animator;
class TileGround;
struct MonsterData;

enum class CloudEmotion { Sleep, Normal, Talk, Hello, PointLeft, YeahPose, PointRight };

// The guide: a small cloud that drifts about the view, dozes, and has something to say about most things.
class CloudManager final : public Singleton<CloudManager> {
 public:
  static constexpr float kTalkSeconds = 4;
  // It flies above everything that stands on the map.
  static constexpr float kDepth = -10;

  // Moving and showing feelings (cloud_manager.cpp). A flight replaces the one before it.
  void MoveTo(Vec3 Target, float duration, bool curve);
  void moveInScreen() { moveToScreen = true; }
  void setWiggle(bool isOn) { Wiggle = isOn; }
  void SetEmotion(CloudEmotion emotion);
  void CloudSleep(float duration);
  void SetFaceVisible(bool isVisible);
  void playSmokeEffect() { Run(Smoke()); }
  void Bind(TemplateBinder& bind) override;

  // Talking (cloud_talk.cpp).
  void Talk(std::string_view content);
  void Talk(std::string_view content, float autocloseTimer);
  // Flies into view and says it.
  void Announce(std::string_view content);
  void EndTalk();
  void OnClickCloud();
  void TalkWhenReaction(const MonsterData& creature);
  void talkWhenLackOfEnergy();
  void TalkWhenClickMonsterHint();
  void talkWhenShowTileState(const TileGround& tile);
  void TalkWhenWatering();

  // Its object is the cloud that moves.
  Handle<Animator> CloudObject;
  // It wanders and dozes by itself.
  bool AutoMove = false;
  bool isTalking = false;
  // It is waving hello.
  bool isEmotion = false;

 private:
  void OnCreate() override;
  void Update() override;
  void Fly();
  void Bob();
  void Wander();
  void FlyNearCamera(Vec2 reach, float duration);
  bool IsOnScreen() const;
  Sequence Smoke();

  void ConsiderTalking();
  void AutoTalk();
  Sequence EndTalkAfter(float seconds);

  Vec3 BeginPosition{0, 0, 0}, ThirdPosition{0, 0, 0}, TargetPosition{0, 0, 0};
  float DurationTime = 0, deltatime = 0;
  bool Moving = false, moveToScreen = false;

  bool Wiggle = true;
  Vec2 WiggleOffset{0, 0};
  float wiggleTimer = 0;

  std::string_view lastTrigger;
  bool Sleeping = false;
  float SleepDurationTimer = 0;
  float autoTalkInterval = 5;
  Template smoke1, smoke2;
};

}  // namespace pallidora
