/*
 * Decides which creature appears on a tile, by a weighted draw. MonsterBorn takes the species that
 * GetMonsterBornList admits, weighs each with GetMonsterBornRate, then adjusts for crowding and
 * for the player's hints before one is drawn and given a look. The magnifier in use can narrow the
 * list, raise weights and fix the look. The new record points to its tile but is not yet among the
 * tile's creatures, so the caller must still add it.
 */
#include <algorithm>

#include "core/player/player.h"
#include "engine/base/log.h"
#include "foundation/enum_names.h"
#include "foundation/saturate.h"

namespace pallidora {
namespace {

// What a species' `SpecialCondition` asks of the tile.
enum SpecialCondition {
  // The values are compared with numbers from the species table, so they must not be renumbered. A
  // number without a name here, such as 1, matches no tile.
  kAnywhere = 0,
  kOasis = 2,
  kGreatSacredForest = 3,
  kAnywhereInSnow = 4,
  kAnywhereInLakes = 5,
  kVolcanoTop = 6,
  kRainforest = 7,
  kBusyCoast = 8,
  kNianShadow = 9,
  kCleanRainbow = 10
};

constexpr int kVolcanoTopTags[] = {TileTag(15, 9), TileTag(11, 9)};
constexpr int kBusyCoastCreatures = 50;
constexpr int kBusyCoastReach = 2;
constexpr int kBusyCoastBeaches = 3;

// Rates are multiplied up before any other factor, so that a factor below 1 can still tell small
// whole-number weights apart.
constexpr int kWeightPerRate = 10;
constexpr int kLowestHighRank = 4;
constexpr int kHintBoost = 100;
// Each creature of a species beyond this number halves its weight, until the planet counts as crowded.
constexpr int kUncrowdedCount = 3;
constexpr int kCrowdedCount = 7;

// The creatures are counted over the whole planet, but the beaches only in the area around this
// tile.
bool IsBusyCoast(const TileGround& tile) {
  const Player& player = *Player::Instance();
  const auto isBeach = [](const TileGround* other) { return IsStageOf(other->Ground(), GroundType::EGT_Seaside_1); };
  return player.CountMonsters() >= kBusyCoastCreatures &&
         std::ranges::count_if(player.GetTileAreaByCoordinate(tile._CoorX, tile._CoorY, kBusyCoastReach), isBeach) >=
             kBusyCoastBeaches;
}

int Scaled(int weight, float factor) { return SaturateToInt(static_cast<float>(weight) * factor); }

// A weight of 80 stays 80 with 3 living, falls to 40 with 4 and to 10 with 6, and is 1 from 7 on.
int Crowded(int weight, int living) {
  if (living <= kUncrowdedCount) return weight;
  return living < kCrowdedCount ? std::max(weight >> (living - kUncrowdedCount), 1) : 1;
}

struct Candidate {
  int species;
  int weight;
};

// The roll stops one short of the total, so the last candidate is drawn a little less often than its weight says.
const Candidate* Draw(const std::vector<Candidate>& candidates) {
  int total = 0;
  for (const Candidate& candidate : candidates) AddSaturating(total, candidate.weight);
  int roll = Random::Between(1, total - 1);
  // Weights of 3 and 2 give a total of 5 and rolls from 1 to 4. Rolls 1 to 3 pick the first; 4
  // leaves 1, then -1, and picks the second. With no candidates the loop never runs and the result
  // is null.
  for (const Candidate& candidate : candidates) {
    roll -= candidate.weight;
    if (roll <= 0) return &candidate;
  }
  return nullptr;
}

}  // namespace

MonsterRef TileGround::MonsterBorn(bool IsAutoSearch) {
  if (HasEffect(TileGroundEffectType::Hotel)) return nullptr;
  Player& player = *Player::Instance();
  const MagnifierType magnifier = player.GetCurrentMagnifierType();
  const auto& groupLooks = Tables().GetSpecialMonsterDic(EnumName(magnifier));

  std::vector<Candidate> candidates;
  for (const int id : GetMonsterBornList()) {
    // Hints count only when the player searches by hand. Meeting a hinted species renews the hints
    // even if the magnifier then rules that species out.
    const bool isHinted = !IsAutoSearch && player.scenery->IsHinted(*this, id);
    if (isHinted) player.scenery->RenewHints();
    if (player.IsSpecialMagnifier() && !groupLooks.contains(id)) continue;
    // Crowding comes before the hint, so a hinted species with 7 living still weighs 1 x 100
    // rather than 1.
    const int weight = Crowded(GetMonsterBornRate(Tables().GetMonsterTableByID(id)), player.GetMonsterCount(id));
    candidates.push_back({id, isHinted ? Scaled(weight, kHintBoost) : weight});
  }
  const Candidate* chosen = Draw(candidates);
  if (!chosen) return nullptr;

  MonsterRef creature = MonsterData::CreateWithID(chosen->species, this);
  // A species in the magnifier's group gets the look listed there; any other rolls for its look.
  const bool hasGroupLook = magnifier != MagnifierType::None && groupLooks.contains(chosen->species);
  creature->_ViewIndex = hasGroupLook ? groupLooks.at(chosen->species) : GetMonsterViewIndex(*creature);
  LogInfo("Next Monster ID :{}", chosen->species);
  return creature;
}

// Covers height and ground only. Food and the special condition are left to the caller, which lets
// DNA recovery pass over the condition.
bool TileGround::Suits(const MonsterTableData& species) const {
  return species.LivesAtHeight(_Height) && species.LivesOn(Ground());
}

std::vector<int> TileGround::GetMonsterBornList() const {
  const int restFood = GetRestFoodOnGround();
  std::vector<int> ids;
  for (const MonsterTableData& species : Tables()._MonsterTable) {
    // The comparison is strict: a species whose Food equals what is left on the tile is not
    // admitted.
    if (species.Food < restFood && Suits(species) && IsSpecialConditionMatch(species.SpecialCondition))
      ids.push_back(species.id);
  }
  return ids;
}

int TileGround::GetMonsterBornRate(const MonsterTableData& data) const {
  const Player& player = *Player::Instance();
  const WeatherManager& sky = player._WeatherManager;
  int weight = Scaled(data.Rate, kWeightPerRate);
  // Ranks start at 1, hence the index one lower. A rank beyond the table keeps its weight
  // unchanged.
  if (data.Rank <= std::ssize(GlobalDefine::BornRateOnRankEffect)) {
    weight = Scaled(weight, GlobalDefine::BornRateOnRankEffect[data.Rank - 1]);
  }
  if (data.Weather == sky.CurrentWeather()) weight = Scaled(weight, GlobalDefine::increaseAmount);
  if (data.DayAndNight != DayAndNightType::NONE) {
    weight = Scaled(
        weight, data.DayAndNight == sky.DayAndNight() ? GlobalDefine::increaseAmount : GlobalDefine::decreaseAmount);
  }
  if (const ItemTableData* magnifier = player.CurrentMagnifier()) {
    const MagnifierType type = magnifier->MagnifierType;
    // The multiplier is applied once, even when both of the species' magnifier types match.
    const bool favoursRank = type == MagnifierType::HighRank && data.Rank >= kLowestHighRank;
    if (favoursRank || type == data.MagnifierType1 || type == data.MagnifierType2)
      weight = Scaled(weight, magnifier->SearchMultiplier);
  }
  return std::max(weight, 0);
}

// Looks are tried in order and the first success wins, so each later look only gets what the
// earlier ones leave. With two looks at one chance in two, half the creatures get look 1, a
// quarter look 2 and a quarter the base look 0.
int TileGround::GetMonsterViewIndex(const MonsterData& monData) const {
  for (int look = 1; const MonsterSkinData* skin = monData._MonsterTableData->Skin(look); ++look) {
    if (Random::Chance(getSkinConditionRate(*skin))) return look;
  }
  return 0;
}

float TileGround::getSkinConditionRate(const MonsterSkinData& skin) const {
  // A look tied to an event depends on that event alone; its skin type is not considered.
  if (skin.RelatedEventID > 0) return Player::Instance()->CheckEventByID(skin.RelatedEventID) ? skin.Probability : 0;
  if (skin.SkinType == MonsterSkinType::Winter) return skin.Probability;
  // The chance grows with the tile's toxicity, and at zero toxicity no mutation appears.
  if (skin.SkinType == MonsterSkinType::Mutation) return _TileGroundData._Toxic * skin.Probability;
  return 0;
}

bool TileGround::IsSpecialConditionMatch(int condition) const {
  const Scenery& scenery = *Player::Instance()->scenery;
  switch (condition) {
    case kAnywhere:
    // Snow and lake species pass here because GetMonsterBornList has already checked their ground
    // through Suits.
    case kAnywhereInSnow:
    case kAnywhereInLakes:
      return true;
    case kOasis:
      return IsStageOf(Ground(), GroundType::EGT_Oasis_1);
    case kGreatSacredForest:
      return IsStageOf(Ground(), GroundType::EGT_SacredForest7_1);
    case kVolcanoTop:
      return std::ranges::count(kVolcanoTopTags, _AreaTag) > 0 && IsStageOf(Ground(), GroundType::EGT_Volcanic_1);
    case kRainforest:
      return IsStageOf(Ground(), GroundType::EGT_Rainforest_1);
    case kBusyCoast:
      return IsBusyCoast(*this);
    case kNianShadow:
      return GlobalDefine::IsDuringNewYearCampaigh() && scenery.HasNianShadow(*this);
    case kCleanRainbow:
      return scenery.HasRainbow(*this) && _TileGroundData._Toxic == 0;
    default:
      return false;
  }
}

}  // namespace pallidora
