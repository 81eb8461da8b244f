/*
 * Keeps one shadow object that is shown and hidden rather than created anew. A firework's request
 * passes the checks in CheckCreateNianShadow, then UpdateNianShadow shows the object, registers
 * its tile as a hint and starts frightening creatures nearby. When the animation ends, the same
 * method is called again and, finding the shadow active, undoes this.
 */
#include "events/campaigns/new_year/chinese_new_year_manager.h"

#include "core/player/player.h"
#include "engine/animation/animator.h"
#include "engine/templates/template_binder.h"
#include "foundation/species_ids.h"
#include "map/hints/special_monster_hint_manager.h"

namespace pallidora {
namespace {

// The shadow stands in front of what grows around it.
constexpr float kDepthLead = 0.65f;
constexpr float kScareRadius = 5;
constexpr float kSecondsBetweenScares = 0.5f;

}  // namespace

// The shadow lasts as long as its animation.
class NianShadowObject final : public Component {
 public:
  void Bind(TemplateBinder& bind) override { bind.Action("OnAnimationEnd", &NianShadowObject::OnAnimationEnd); }

 private:
  void OnAnimationEnd() {
    // The shadow is still active here, so this call ends it. It passes its own position to find
    // the tile whose hint must go.
    ChineseNewYearManager::Instance()->UpdateNianShadow(Object().Position().x, Object().Position().y);
  }
};

PALLIDORA_COMPONENT(NianShadowObject);
PALLIDORA_COMPONENT(ChineseNewYearManager);

void ChineseNewYearManager::Bind(TemplateBinder& bind) {
  // One template name fills two handles: the object itself and its animator.
  bind("NianShadow", NianShadowGameobject);
  bind("NianShadow", NianShadowAnimator);
}

TileGround* ChineseNewYearManager::GetNianAppearTile() const {
  return Player::Instance()->TileAt(NianShadowGameobject->Position());
}

bool ChineseNewYearManager::CheckNianSurviveCondition(const TileGround* tile) {
  const MonsterTableData& nian = Tables().GetMonsterTableByID(Species::Nian);
  return tile && nian.LivesAtHeight(tile->_Height) && nian.LivesOn(tile->_DisplayGroundType);
}

void ChineseNewYearManager::CheckCreateNianShadow(float x, float y, float shadowProbability) {
  // A standing shadow must be ruled out first, since UpdateNianShadow would end it instead of
  // raising another.
  if (IsNianShadowShow() || !CheckNianSurviveCondition(Player::Instance()->TileAt({x, y}))) return;
  // The roll is from 0 to 99, so 30 succeeds on 0 to 29, 0 never succeeds and 100 always does.
  if (shadowProbability > static_cast<float>(Random::Between(0, 99))) UpdateNianShadow(x, y);
}

void ChineseNewYearManager::UpdateNianShadow(float x, float y) {
  SpecialMonsterHintManager& hints = *SpecialMonsterHintManager::Instance();
  TileGround* tile = Player::Instance()->TileAt({x, y});
  if (!tile) return;
  if (IsNianShadowShow()) {
    NianShadowGameobject->SetActive(false);
    hints.nianShadowTile = nullptr;
    hints.RemoveTile(*tile, Species::Nian);
  } else if (GlobalDefine::IsDuringNewYearCampaigh()) {
    // The campaign is checked just for raising, so a shadow that outlasts the campaign can still
    // be ended.
    NianShadowGameobject->SetActive(true);
    SetNianPosition(x, y);
    hints.nianShadowTile = tile;
    hints.AddTile(*tile, Species::Nian);
  }
}

void ChineseNewYearManager::SetNianPosition(float x, float y) {
  NianShadowGameobject->SetPosition(Vec3{x, y, y - kDepthLead});
  NianShadowAnimator->SetTrigger("Appear");
  // GetNianAppearTile reads the object's position, so this has to follow SetPosition.
  Run(ScareAnimal(GetNianAppearTile()));
}

Sequence ChineseNewYearManager::ScareAnimal(Handle<TileGround> tile) {
  co_await Seconds(kSecondsBetweenScares);
  // The creatures are gathered once, after the first wait. Three of them are saddened 0.5, 1 and
  // 1.5 seconds after the shadow appears.
  const std::vector<MonsterRef> creatures =
      Player::Instance()->scenery->CreaturesNear(tile->Object().Position(), kScareRadius);
  for (const MonsterRef& creature : creatures) {
    Player::Instance()->CreatureSaddened.Emit(creature);
    co_await Seconds(kSecondsBetweenScares);
  }
}

}  // namespace pallidora
