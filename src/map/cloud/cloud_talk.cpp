/*
 * Chooses what the cloud says and for how long. The helpers at the top turn the state of tiles and
 * creatures into a text number, with Text::None for silence. Tips come unasked through
 * ConsiderTalking and AutoTalk, or by a click; the other calls answer events in the game. What is
 * said goes through Talk, which opens the dialog and sets isTalking, and EndTalk undoes both.
 * Several callers check isTalking first, so a new remark is dropped, not queued.
 */
#include "core/player/player.h"
#include "core/startup/game_controller.h"
#include "engine/animation/animator.h"
#include "engine/world/camera.h"
#include "foundation/text/localization_manager.h"
#include "foundation/text/localize.h"
#include "map/cloud/cloud_manager.h"
#include "map/cloud/ui_cloud_talk_dialog.h"
#include "ui/framework/ui_manager.h"

namespace pallidora {
namespace {

constexpr float kSecondsBetweenTips = 20;

bool CoinToss() { return Random::Chance(0.5f); }

// A rest of exactly 0 is still enough.
bool LacksFood(const TileGround& tile) { return tile.GetRestFoodOnGround() < 0; }
bool HasApes(const TileGround& tile) { return tile.HasEffect(TileGroundEffectType::Ape); }
bool IsToxic(const TileGround& tile) { return tile._TileGroundData._Toxic > 0; }

// Explains a lack of food by what a few tiles, drawn at random, suffer from.
int HintOnFood() {
  constexpr int kTilesLookedAt = 10;
  bool sawApes = false, sawToxin = false;
  for (int i = 0; i < kTilesLookedAt; ++i) {
    const TileGround& tile = *Random::Pick(Player::Instance()->GetAllTileGround());
    // Both must hold for the same tile: apes on a tile with food to spare explain nothing. The
    // same tile may be drawn more than once.
    sawApes |= LacksFood(tile) && HasApes(tile);
    sawToxin |= LacksFood(tile) && IsToxic(tile);
  }
  // Apes come before toxin if both were seen, as in RemarkOn for a tile.
  if (sawApes) return Text::CloudApeAteFood;
  if (sawToxin) return Text::CloudToxicGround;
  return CoinToss() ? Text::CloudLackOfFood2 : Text::CloudLackOfFood1;
}

// Text::None when there is nothing to say.
int RemarkOn(const MonsterData& creature) {
  const float draw = Random::Value();
  // Hunger comes before homelessness, and either one always brings a remark. A creature with
  // neither is met with silence in about seven of ten cases.
  if (creature._hungry) {
    if (IsToxic(*creature._Parent) && CoinToss()) return Text::CreatureHungryToxic;
    return draw > 0.5f ? Text::CreatureHungry2 : Text::CreatureHungry1;
  }
  if (creature._homeless) {
    // Shares of about 40, 30 and 30 percent: a draw of 0.7 gives the first sentence, 0.5 the
    // second and 0.2 the third.
    return draw > 0.6f ? Text::CreatureHomeless1 : draw > 0.3f ? Text::CreatureHomeless2 : Text::CreatureHomeless3;
  }
  if (draw <= 0.7f) return Text::None;
  return GlobalDefine::cloudReactionStart + Random::Between(0, GlobalDefine::cloudReactionCount - 1);
}

int RemarkOn(const TileGround& tile) {
  if (!LacksFood(tile)) return Text::None;
  if (HasApes(tile)) return Text::CloudApeAteFood;
  if (IsToxic(tile)) return Text::CloudToxicGround;
  // Without a known cause, half the calls give the second sentence, a quarter the first and a
  // quarter nothing.
  if (CoinToss()) return Text::CloudLackOfFood2;
  return CoinToss() ? Text::CloudLackOfFood1 : Text::None;
}

}  // namespace

void CloudManager::Talk(std::string_view content) {
  UI().GetUIController<UICloudTalkDialog>(UITAG::CloudTalk).CloudTalk(content);
  CloudObject->SetBool("Speaking", isTalking = true);
}

void CloudManager::Talk(std::string_view content, float autocloseTimer) {
  Talk(content);
  Run(EndTalkAfter(autocloseTimer));
}

void CloudManager::Announce(std::string_view content) {
  moveInScreen();
  Talk(content, kTalkSeconds);
}

Sequence CloudManager::EndTalkAfter(float seconds) {
  while (seconds > 0) {
    co_await NextFrame();
    // Time during which the dialog is held back does not count, so the sentence keeps its full
    // time to be read.
    if (!UICloudTalkDialog::IsHeldBack()) seconds -= FrameTime();
  }
  EndTalk();
}

void CloudManager::EndTalk() {
  // The dialog may be closed already; the flag and the animation are reset all the same.
  UI().CloseIfShown(UITAG::CloudTalk);
  CloudObject->SetBool("Speaking", isTalking = false);
}

// Runs only in frames where the cloud is in view and silent, so the interval stands still
// otherwise. Once it is over, each frame has a half chance of talk, a quarter of another 20
// seconds of waiting and a quarter of trying again in the next frame. In the end about two of
// three intervals lead to talk.
void CloudManager::ConsiderTalking() {
  if (autoTalkInterval > 0) {
    autoTalkInterval -= FrameTime();
  } else if (CoinToss()) {
    AutoTalk();
  } else if (CoinToss()) {
    autoTalkInterval = kSecondsBetweenTips;
  }
}

void CloudManager::AutoTalk() {
  constexpr float kFoodHintChance = 0.1f;
  if (isEmotion) return;
  if (Random::Chance(kFoodHintChance)) return Talk(Localize(HintOnFood()), kTalkSeconds);
  Talk(Localize(GlobalDefine::cloudTipsStart + Random::Between(0, GlobalDefine::cloudTipsCount - 1)), kTalkSeconds);
  autoTalkInterval = kSecondsBetweenTips;
}

void CloudManager::OnClickCloud() {
  if (!GameController::Instance()->IsInGameplay() || isTalking || isEmotion) return;
  // A wave takes the place of the last tip.
  if (const int draw = Random::Between(0, GlobalDefine::cloudTipsCount - 1); draw == 0) {
    SetEmotion(CloudEmotion::Hello);
  } else {
    Talk(Localize(GlobalDefine::cloudTipsStart + draw - 1), kTalkSeconds);
  }
  // Counts a wave as well as a tip, but not a click turned away above.
  Player::Instance()->AdvanceAchievement(AchievementCounter::Loner);
}

void CloudManager::TalkWhenReaction(const MonsterData& creature) {
  const int sentence = RemarkOn(creature);
  // Checked before Announce, so that the cloud does not fly into view with nothing to say.
  if (sentence == Text::None) return;
  const std::string name = LocalizationManager::ApendSentence(sentence, Text::CreatureName(creature._MonsterID));
  Announce(Localize(sentence, name, name));  // A translation may name the creature twice.
}

void CloudManager::talkWhenLackOfEnergy() {
  if (!isTalking) Announce(Localize(Text::CloudLackOfEnergy));
}

void CloudManager::TalkWhenClickMonsterHint() {
  if (!isTalking) Announce(Localize(Text::CloudRareCreatureHint));
}

void CloudManager::talkWhenShowTileState(const TileGround& tile) {
  if (isTalking) return;
  // Here the cloud comes even if it then finds nothing to remark on.
  moveInScreen();
  if (const int remark = RemarkOn(tile); remark != Text::None) Talk(Localize(remark), kTalkSeconds);
}

void CloudManager::TalkWhenWatering() {
  constexpr float kChance = 0.4f;
  constexpr float kFlightSeconds = 2;
  constexpr int kHighestDryRank = 7;
  if (!Random::Chance(kChance)) return;
  // The view is taken once and copied into the test, which asks for the position of a tile, not
  // for its whole area.
  const TileList inView = Player::Instance()->TilesWhere([view = Camera::Main().Visible()](const TileGround& tile) {
    return view.Contains(Vec2{tile.Object().Position()});
  });
  const TileGround* tile = inView.empty() ? nullptr : Random::Pick(inView);
  if (!tile || tile->IsTopWaterRank()) return;
  // Flies straight to the tile. Announce would not do here: its request for a flight into view
  // would replace this one at the next Update.
  MoveTo({Vec2{tile->Object().Position()}, kDepth}, kFlightSeconds, false);
  // At rank 7 or below the drought is mentioned in half the cases; from rank 8 on, the general
  // sentence is used.
  const bool mentionsDrought = tile->_CurrentWaterRank <= kHighestDryRank && CoinToss();
  Talk(Localize(mentionsDrought ? Text::CloudWateringDryTile : Text::CloudWatering), kTalkSeconds);
}

}  // namespace pallidora
