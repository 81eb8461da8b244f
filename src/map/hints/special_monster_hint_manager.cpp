/*
 * Rebuilds the hinted tiles and species from three sources: one randomly drawn sign, the standing
 * rainbows and the New Year's shadow. During gameplay a rebuild comes when the timer runs out or
 * SetDirty was called; between rebuilds, AddTile and RemoveTile make their changes at once. The
 * queries read the two sets, not the view on the map.
 */
#include "map/hints/special_monster_hint_manager.h"

#include "core/player/player.h"
#include "core/startup/game_controller.h"
#include "engine/templates/template_binder.h"
#include "foundation/species_ids.h"
#include "map/hints/rainbow_manager.h"

namespace pallidora {
namespace {

constexpr float kSecondsBetweenHints = 1500;

// A volcano's smoke rises behind its peak, not from the tile that the creature would stand on.
Vec3 SmokePosition(const TileGround& tile) {
  if (tile._AreaTag == TileTag(11, 9)) return {15.45f, 20.61f, 99};
  if (tile._AreaTag == TileTag(15, 9)) return {23, 19.5f, 99};
  return tile.Object().Position();
}

}  // namespace

PALLIDORA_COMPONENT(SpecialMonsterHintManager);

void SpecialMonsterHintManager::Bind(TemplateBinder& bind) {
  bind("LakeShadowObject", LakeShadowObject);
  bind("TreeObject", TreeObject);
  bind("SnowObject", SnowObject);
  bind("LeafObject", LeafObject);
  bind("RockObject", RockObject);
  bind("VolcanicObject", VolcanicObject);
}

void SpecialMonsterHintManager::Update() {
  if (!GameController::Instance()->IsInGameplay()) return;
  // The timer starts at 0, so the first frame of gameplay brings a rebuild; after that one comes
  // every 1500 seconds of play, or 25 minutes. SetDirty from elsewhere does not restart it.
  dirtyTimer -= FrameTime();
  if (dirtyTimer <= 0) {
    dirtyTimer = kSecondsBetweenHints;
    SetDirty();
  }
  if (std::exchange(IsSpecialDirty, false)) UpdateHintView();
}

void SpecialMonsterHintManager::UpdateHintView() {
  // The old sign goes first, since ShowRandomHint may find no tile and put up nothing in its
  // place.
  if (ObjectView) ObjectView->Destroy();
  TargetTile.clear();
  CurrentViewID.clear();
  ShowRandomHint();
  for (const Coordinate& rainbow : RainbowManager::Instance()->rainbowList) {
    AddTile(*Player::Instance()->GetTileByCoordinate(rainbow.x, rainbow.y), Species::Unicorn);
  }
  if (nianShadowTile && GlobalDefine::IsDuringNewYearCampaigh()) AddTile(*nianShadowTile, Species::Nian);
}

void SpecialMonsterHintManager::ShowRandomHint() {
  struct Hint {
    float drawBelow;
    int species;
    Template view;
  };
  // The bounds must rise, with the last above every possible draw, so that find_if has a match. A
  // draw of 0.5 is not below 0.48 but is below 0.64, which gives the FeatheredSerpent; the Phoenix
  // has a share of 0.2, the others 0.16 each.
  const Hint hints[] = {{0.16f, Species::LakeSerpent, LakeShadowObject},
                        {0.32f, Species::ForestStag, TreeObject},
                        {0.48f, Species::Yeti, SnowObject},
                        {0.64f, Species::FeatheredSerpent, LeafObject},
                        {0.8f, Species::Sphinx, RockObject},
                        {1, Species::Phoenix, VolcanicObject}};
  const float draw = Random::Value();
  const Hint& hint = *std::ranges::find_if(hints, [draw](const Hint& each) { return draw < each.drawBelow; });

  const TileGround* tile = GetSpecialMonsterAvailableTile(hint.species);
  // No other species is tried, so this round goes without a drawn sign.
  if (!tile) return;
  const Vec3 position = hint.species == Species::Phoenix ? SmokePosition(*tile) : tile->Object().Position();
  ObjectView = hint.view.Instantiate(Object(), position);
  // The tile itself is hinted, even when the smoke is drawn elsewhere.
  AddTile(*tile, hint.species);
}

TileGround* SpecialMonsterHintManager::GetSpecialMonsterAvailableTile(int MonsterID) {
  const MonsterRef& sought = Player::Data().NextMonsterData;
  if (Player::Instance()->GetMonsterCount(MonsterID) > 0 || (sought && sought->_MonsterID == MonsterID)) return nullptr;

  const MonsterTableData& species = Tables().GetMonsterTableByID(MonsterID);
  // The first tile that passes wins; remaining food that just equals the species' need is enough.
  for (TileGround* tile : Player::Instance()->ShuffleTiles()) {
    if (tile->Suits(species) && tile->GetRestFoodOnGround() >= species.Food &&
        tile->IsSpecialConditionMatch(species.SpecialCondition)) {
      return tile;
    }
  }
  return nullptr;
}

bool SpecialMonsterHintManager::IsSpecialMonsterViewExist(const TileGround& tile, int id) const {
  return CurrentViewID.contains(id) && IsSpecialMonsterViewExistOnTile(tile);
}

bool SpecialMonsterHintManager::IsSpecialMonsterViewExistOnTile(const TileGround& tile) const {
  return TargetTile.contains(tile._AreaTag);
}

void SpecialMonsterHintManager::AddTile(const TileGround& tile, int monID) {
  TargetTile.insert(tile._AreaTag);
  CurrentViewID.insert(monID);
}

void SpecialMonsterHintManager::RemoveTile(const TileGround& tile, int monID) {
  TargetTile.erase(tile._AreaTag);
  if (RainbowManager::Instance()->rainbowList.empty()) CurrentViewID.erase(monID);
}

}  // namespace pallidora
