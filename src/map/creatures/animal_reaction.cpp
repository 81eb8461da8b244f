/*
 * Turns a tap on a creature into the action that the game's control state calls for, and answers
 * with a bubble under EmotionRoot. OnRelease decides: it asks the tap tracker and the message box
 * first, then greets, poses, or asks a question whose callback does the storing or poisoning.
 * Greeting and posing share Discover, which turns a look that has merely appeared into a
 * discovered one and times the photo. The handlers work on the record that Start takes from the
 * enclosing MonsterView, so they need Start to have run.
 */
#include "map/creatures/animal_reaction.h"

#include "core/items/item_bag_manager.h"
#include "core/player/player.h"
#include "engine/base/log.h"
#include "engine/input/collider.h"
#include "engine/templates/template_binder.h"
#include "engine/world/camera.h"
#include "foundation/enum_names.h"
#include "foundation/species_ids.h"
#include "foundation/text/localization_manager.h"
#include "foundation/text/localize.h"
#include "map/audio/audio_manager.h"
#include "map/camera/move_camera.h"
#include "map/cloud/cloud_manager.h"
#include "map/creatures/monster_view.h"
#include "map/input/map_taps.h"
#include "map/map_tools.h"
#include "platform/platform.h"
#include "ui/framework/text_pop_up.h"
#include "ui/framework/ui_manager.h"

namespace pallidora {

PALLIDORA_COMPONENT(AnimalReaction);

void AnimalReaction::Bind(TemplateBinder& bind) {
  bind("EmotionRoot", EmotionRoot);
  bind.Action("OnPress", [this] { tap.Press(); });
  bind.Action("OnHold", [this] { tap.Hold(); });
  bind.Action("OnRelease", &AnimalReaction::OnRelease);
}

void AnimalReaction::FitTo(const Rect& drawing) {
  constexpr float kSmallestTarget = 0.7f;
  Object().SetLocalPosition(drawing.Center());
  // The object now sits at the drawing's centre, so the area is laid about its own origin. Each
  // side is at least 0.7: a drawing of 0.4 by 1.2 gets a target of 0.7 by 1.2.
  Get<Collider>().area = Rect::Around({0, 0}, glm::max(drawing.Size(), kSmallestTarget));
  EmotionRoot->SetLocalPosition(Vec2{0, drawing.height / 2});
}

// MonsterViewManager sets the view's record only after the template has been instantiated, which
// is too late for Bind to read it. Without a view the record stays empty and GetMonsterID answers
// 1.
void AnimalReaction::Start() {
  const MonsterView* view = Object().FindInParents<MonsterView>();
  if (!view) return LogError("MonsterView == Null , {}", Object().Name());
  _selfMonsterData = view->_monsterData;
}

// Hunger outranks homelessness, so a creature with both needs shows Food.
std::optional<EmotionType> AnimalReaction::NeedOf(const MonsterData& creature) {
  if (creature._hungry) return EmotionType::Food;
  if (creature._homeless) return EmotionType::Ground;
  return std::nullopt;
}

EmotionType AnimalReaction::randomEmotion() {
  using enum EmotionType;
  // The constant must stay at six, the number of moods listed: a smaller one does not compile, and
  // a larger one fills the rest with the enum's first member, ExclamationMark, which would then be
  // picked more often. Food and Ground are left out so that a random mood is not mistaken for a
  // need.
  constexpr EmotionType kMoods[GlobalDefine::animalEmotionTagAmount] = {ExclamationMark, Happy, Love,
                                                                        Nocomment,       Sad,   Smile};
  return Random::Pick(kMoods);
}

// EmotionRoot's child count is the only sign that a bubble is up, so nothing else may be parented
// there. Dividing by the view's scale cancels it: a creature at (-0.8, 0.8) gets a bubble at
// (-1.25, 1.25), which comes out at 1 both ways. Neither side of that scale may be zero.
void AnimalReaction::ShowEmotion(EmotionType type) {
  if (EmotionRoot->ChildCount() > 0) return;
  SceneObject& bubble = Template(fmt::format("Creatures/Emotions/{}", EnumName(type))).Instantiate(*EmotionRoot);
  // Bubbles are of one size and read one way, however small or mirrored the creature is.
  bubble.SetScale(1.f / Object().FindInParents<MonsterView>()->Object().Scale());
}

void AnimalReaction::ShowMood() { ShowEmotion(NeedOf(*_selfMonsterData).value_or(randomEmotion())); }

bool AnimalReaction::ActionFilter() { return !UI().IsShown(UITAG::TextPopUp); }

void AnimalReaction::OnRelease() {
  using enum ControlState;
  // The tracker is asked first so that it learns of the release even while the message box blocks
  // the tap.
  if (!tap.Release() || !ActionFilter()) return;
  // Read once, before a handler can change the state, so one tap cannot run two branches. A tap
  // the creature has not noticed ends without a sound; the two questions sound as they are asked,
  // whatever the answer.
  const ControlState mode = GameController::Instance()->CurrentControlState();
  if (mode == ECS_None && !Greet()) return;
  if (mode == ECS_Snapshot && !PoseForPhoto()) return;
  if (mode == ECS_ControlStoreDNA) AskToStoreGenes();
  if (mode == ECS_Poison) AskToPoison();

  if (GetMonsterID() == Species::Ape) {
    AudioManager::Instance()->PlayApeSoundEffect();
  } else {
    AudioManager::Instance()->PlayAnimalSoundEffect();
  }
}

bool AnimalReaction::Greet() {
  if (Input::Current().IsFingerOverUI()) return false;
  if (IsUndiscovered()) {
    UI().Open(UITAG::CameraLayout);
    // The last argument tells whether the look was already discovered; PoseForPhoto works it out
    // for the same call.
    MapTaps::Current().photographer->AimAt(Object(), _selfMonsterData, false);
    Discover();
    // Discover has just advanced this counter, so it is read after that call and not before.
    if (Player::Data().AchievementCounter(AchievementCounter::Biologist) == 1) {
      Platform::Current().GetAnalytics().Log(AnalyticsEvent::TutorialComplete());
    }
  } else if (EmotionRoot->ChildCount() == 0) {
    // Reached only with no bubble up, so repeated taps on a creature that is still answering make
    // a sound but do not advance Breeder.
    ShowMood();
    Player::Instance()->AdvanceAchievement(AchievementCounter::Breeder);
    CloudManager::Instance()->TalkWhenReaction(*_selfMonsterData);
  }
  return true;
}

bool AnimalReaction::PoseForPhoto() {
  // The viewfinder's radius, as a share of the camera's size.
  constexpr float kViewfinder = 3 / 3.4f;
  const Camera& camera = Camera::Main();
  Photographer& photographer = *MapTaps::Current().photographer;
  const float distance = glm::distance(Vec2{Object().Position()}, Vec2{camera.Position()});
  // At a camera size of 3.4 the creature may be up to 3 from the camera's centre, at 1.7 up to
  // 1.5; depth does not count.
  if (distance > camera.size * kViewfinder || photographer.IsBusy()) return false;
  // This must come before Discover, after which the look would count as known.
  photographer.AimAt(Object(), _selfMonsterData, !IsUndiscovered());
  if (IsUndiscovered()) {
    Discover();
  } else {
    ShowMood();
  }
  return true;
}

// A species with no page in the book is not undiscovered: only a look whose state is Appear is.
bool AnimalReaction::IsUndiscovered() const {
  const Encyclopaedia& book = Player::Instance()->monsterIllustration;
  const auto page = book.find(GetMonsterID());
  return page != book.end() && page->second.GetCurrentSkinState(_selfMonsterData->_ViewIndex) == MonsterState::Appear;
}

// The photographer must already be aimed, since the shot is timed from here.
void AnimalReaction::Discover() {
  constexpr float kSecondsToShot = 0.5f;
  constexpr float kCloseUpSize = 1.5f;
  Player& player = *Player::Instance();
  player.IllustrationOf(GetMonsterID()).SetCurrentSkinState(_selfMonsterData->_ViewIndex, MonsterState::Discover);
  player.AdvanceAchievement(AchievementCounter::Biologist);
  MapTaps::Current().photographer->ShootIn(kSecondsToShot);
  MoveCamera::Instance()->targetSize = kCloseUpSize;
  player.checkLegendAchievement(GetMonsterID());
}

void AnimalReaction::AskToStoreGenes() {
  const std::string name = LocalizationManager::ApendSentence(Text::AskStoreDna, Text::CreatureName(GetMonsterID()));
  AskQuestion(Localize(Text::AskStoreDna, name), {this, &AnimalReaction::onConfirmStore});
}

void AnimalReaction::onConfirmStore() {
  ItemBagManager& bag = *ItemBagManager::Instance();
  // The bottle is looked for once the question is answered, not when it is asked; with none in the
  // bag nothing changes.
  if (bag.CheckItemQuantity(Item::DnaBottle) <= 0) return;
  const int genes = ItemBagManager::TranslateCreatureToItem(GetMonsterID(), _selfMonsterData->_ViewIndex);
  // Checked before the bag is touched, so a creature with no matching item costs no bottle.
  if (genes == ItemBagManager::kNoItem) return LogError("Creature To Item = -1 , Something Went Wrong");
  bag.UpdateBag(genes, 1);
  bag.UpdateBag(Item::DnaBottle, -1);
  ++Player::Data().UsedDNAStore;
  LeaveMapTool();
  MapTaps::Current().GenesStored.Emit(*EmotionRoot);
}

void AnimalReaction::AskToPoison() {
  if (!_selfMonsterData->_MonsterTableData->Deadable) return ShowMessage(Localize(Text::CannotPoison));
  AskQuestion(Localize(Text::AskPoison, Localize(Text::CreatureName(GetMonsterID()))),
              {this, &AnimalReaction::OnConfirmPoison});
}

void AnimalReaction::OnConfirmPoison() {
  // Listeners must leave this object standing until the signal returns, because the sad bubble is
  // still to be hung on it. If another bubble is up, the sad one is dropped.
  MapTaps::Current().CreaturePoisoned.Emit(*_selfMonsterData->_Parent, Object(), _selfMonsterData);
  ShowEmotion(EmotionType::Sad);
}

}  // namespace pallidora
