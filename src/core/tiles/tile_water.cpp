/*
 * Moves water in and out of tiles and derives ranks and costs from it. Rain and Sun share
 * MoveWater, which takes the tile to another rank for energy, while waterConsume applies the
 * steady loss that weather, rivers, deserts and toxicity decide. Both end in SetWater, which
 * bounds the amount and flags it, so that changeGround can follow. Under the sea the directions
 * are reversed.
 */
#include <algorithm>
#include <cmath>

#include "core/player/player.h"
#include "core/tiles/water_rank.h"
#include "foundation/saturate.h"

namespace pallidora {
namespace {

constexpr double kThirstPerToxicLevel = 1.1;

// A river flows only while its source is a lake.
bool IsBesideFlowingRiver(const TileGround& tile, const std::vector<int>& river) {
  // The first tag of a river is its source.
  const TileGround* source = river.empty() ? nullptr : Player::Instance()->GetTileByTag(river.front());
  if (!source || source->Ground() != GroundType::EGT_Lake) return false;
  const TileList& neighbours = tile.GetNearGrounds();
  return std::ranges::find_first_of(neighbours, river, {}, &TileGround::_AreaTag) != neighbours.end();
}

// What the tile drinks in one pass under a sunny sky.
int WaterUseOf(const TileGround& tile) {
  const GlobalDefine& rules = *GlobalDefine::Instance();
  float multiplier = 1;
  double addend = 0;
  // Touching both rivers counts once, and so does touching several deserts below. River and desert
  // effects do combine: the multipliers multiply and the addends add up.
  if (IsBesideFlowingRiver(tile, rules._River1) || IsBesideFlowingRiver(tile, rules._River2)) {
    multiplier = rules.WaterConsumeMultiplierRiverEffect;
    addend -= rules.WaterConsumeSubtractionRiverEffect;
  }
  if (std::ranges::any_of(tile.GetNearGrounds(), IsDesert, &TileGround::Ground)) {
    multiplier *= rules.WaterConsumeMultiplierDesertEffect;
    addend += rules.WaterConsumeAddendDesertEffect;
  }
  const double toxicFactor = SaturateToInt(std::pow(kThirstPerToxicLevel, tile._TileGroundData._Toxic));
  const int groundUse = Tables().GetGroundInfoTableByID(static_cast<int>(tile.Ground())).Water;
  // The fraction is cut off before the addend joins: a factor of 1, a multiplier of 0.5 and a
  // ground use of 15 give 7, and an addend of 2 makes it 9.
  return SaturateToInt(std::trunc(toxicFactor * (multiplier * groundUse)) + addend);
}

}  // namespace

// An area's centre is ranked by the area's type. Other tiles, and a centre whose type has no row,
// are ranked by height.
const WaterThresholds& TileGround::GetWaterRankArray() const {
  if (IsAreaCentre()) {
    for (const CombineWaterRankData& row : Tables()._CombineWaterRankTable) {
      if (row.type == _TileGroundData.CombineType) return row.WaterRank;
    }
  }
  return Tables().GetWaterRankTableByID(_Height).WaterRank;
}

int TileGround::GetNewWaterRank() const { return WaterRankOf(GetWaterRankArray(), _TileGroundData._Water); }

bool TileGround::IsTopWaterRank() const { return GetWaterRankArray()[GetNewWaterRank()] == GlobalDefine::MaxWater; }

bool TileGround::isTop() const {
  const WaterThresholds& thresholds = GetWaterRankArray();
  // Finds the first threshold that the water does not exceed. With thresholds 10, 50 and MaxWater,
  // water of 30 stops at 50, whose successor is the maximum, so the answer is true; water of 5
  // stops at 10 and gives false.
  const auto ceiling =
      std::ranges::find_if(thresholds, [this](int threshold) { return threshold >= _TileGroundData._Water; });
  return ceiling != thresholds.end() && (ceiling + 1 == thresholds.end() || ceiling[1] >= GlobalDefine::MaxWater);
}

int TileGround::GetRainWaterRequirement() const { return WaterToRaise(GetWaterRankArray(), _TileGroundData._Water); }

int TileGround::GetSunWaterRequirement() const { return WaterToLower(GetWaterRankArray(), _TileGroundData._Water); }

int TileGround::GetRainEnergyRequirement() const {
  // Multiplied as double, since the product may exceed an int.
  return SaturateToInt(static_cast<double>(GetRainWaterRequirement()) * GlobalDefine::EnergyConsumeRainingPerWater);
}

int TileGround::GetSunEnergyRequirement() const {
  return SaturateToInt(static_cast<double>(GetSunWaterRequirement()) * GlobalDefine::EnergyConsumeSunPerWater);
}

// Raises the flag even when the amount stays the same.
void TileGround::SetWater(double water) {
  _TileGroundData._Water = std::clamp(SaturateToInt(water), 0, GlobalDefine::MaxWater);
  SetGroundWaterDirty();
}

ERROR_CODE TileGround::Rain() {
  Player& player = *Player::Instance();
  // Rain on a burning tile puts the fire out and does nothing else: it costs no energy, adds no
  // water and starts no rainbow countdown.
  if (HasEffect(TileGroundEffectType::Fire)) {
    RemoveEffect(TileGroundEffectType::Fire);
    player.UpdateMissionProgress(MissionType::Wildfire);
    return ERROR_CODE::SUCCESS;
  }
  const ERROR_CODE result = MoveWater(!isUnderSea());
  // Opens the time window in which Sun can draw a rainbow.
  if (result == ERROR_CODE::SUCCESS && !player.scenery->HasRainbow(*this)) rainbowCountDown = RainbowInterval;
  return result;
}

ERROR_CODE TileGround::Sun() {
  Scenery& scenery = *Player::Instance()->scenery;
  const ERROR_CODE result = MoveWater(isUnderSea());
  if (result == ERROR_CODE::SUCCESS && rainbowCountDown > 0 && !scenery.HasRainbow(*this)) {
    scenery.DrawRainbow(*this);
    // Closes the window, so one rain brings at most one rainbow.
    rainbowCountDown = 0;
  }
  return result;
}

ERROR_CODE TileGround::MoveWater(bool raise) {
  // A member's water is pooled on its centre, so the action has to be made there.
  if (IsAreaMember()) return ERROR_CODE::NOT_CENTER;
  const double change = raise ? GetRainWaterRequirement() : -GetSunWaterRequirement();
  // No change means that no further rank can be reached in that direction, and no energy is spent.
  if (change == 0) return raise ? ERROR_CODE::UPPERBOUND : ERROR_CODE::LOWERBOUND;
  const int cost = raise ? GetRainEnergyRequirement() : GetSunEnergyRequirement();
  // Stands before both changes below, so a refusal costs nothing.
  if (const ERROR_CODE refusal = CheckCanWorkOn(cost); refusal != ERROR_CODE::SUCCESS) return refusal;

  Player::Instance()->gainEnergy(-cost);
  SetWater(_TileGroundData._Water + change);
  return ERROR_CODE::SUCCESS;
}

ERROR_CODE TileGround::CheckCanWorkOn(int energyCost) const {
  // Energy is tested first, so a player short of it gets that answer even on a hotel tile. Having
  // exactly the cost is enough.
  if (Player::Data().Energy() < energyCost) return ERROR_CODE::ENERGY_NOT_ENOUGH;
  if (HasEffect(TileGroundEffectType::Hotel)) return ERROR_CODE::HOTEL_EFFECT;
  if (HasEffect(TileGroundEffectType::Reserve)) return ERROR_CODE::RESERVE;
  return ERROR_CODE::SUCCESS;
}

void TileGround::waterConsume() {
  const Player& player = *Player::Instance();
  double change = -static_cast<double>(player._WeatherManager.WaterEffectByWeather(WaterUseOf(*this)));
  // The sea gains what land would lose: where the weather leaves a use of 20, land changes by -20
  // and coral by +20. Until coral is purchased its water stands still.
  if (isUnderSea()) change = player._playerData.CoralPurchased ? -change : 0;
  SetWater(_TileGroundData._Water + change);
}

}  // namespace pallidora
