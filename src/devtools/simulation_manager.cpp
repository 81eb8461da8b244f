/*
 * Plays the rain side of the game by itself, so that a set of balance values can be judged by its
 * results. The chosen recipe names the strategy and the energy level at which to stop; GameUpdate
 * then rains on a focus tile and moves the focus through the list of open tiles. The focus
 * outlives a call, while the open list is built afresh for each one.
 */
#include "devtools/simulation_manager.h"

#include "devtools/parameter_facade.h"
#include "engine/templates/template_binder.h"
#include "foundation/enum_names.h"

namespace pallidora {

PALLIDORA_COMPONENT(SimulationManager);

// Needs exactly seven cells: "dry,AllRandom,50,2,1,3,1.5" sets the cost to 50, river to 2 and 1,
// desert to 3 and 1.5. Parsing stops at the first bad cell, so a failed recipe may be partly
// filled.
bool ParseValue(std::string_view text, RecipeItem& recipe) {
  const std::vector<std::string_view> cells = SplitWords(text, ',');
  return cells.size() == 7 && ParseValue(cells[0], recipe.memo) && ParseValue(cells[1], recipe.model_type) &&
         ParseValue(cells[2], recipe.energy_cost_water) && ParseValue(cells[3], recipe.water_inc_const_river) &&
         ParseValue(cells[4], recipe.water_inc_rate_river) && ParseValue(cells[5], recipe.water_dec_const_desert) &&
         ParseValue(cells[6], recipe.water_dec_rate_desert);
}

void SimulationManager::Bind(TemplateBinder& bind) { bind.Required("recipes", simprop.recipe); }

void SimulationManager::CheckRecipe() {
  // A name that matches no strategy falls back to AllRandom.
  selectedStrategy = EnumFromName<Strategy>(simprop.Selected().model_type).value_or(Strategy::AllRandom);
}

bool SimulationManager::IsEnergeEnough() const {
  // Strictly more is required: with a cost of 50, an energy of 50 already stops the rain.
  return ParameterFacade::GetEnergy() > static_cast<float>(simprop.Selected().energy_cost_water);
}

TileCell SimulationManager::GetLinkedCoordinate(int x, int y, Direction dir) {
  // Odd columns sit half a tile higher. From (3, 5) LeftUp is (2, 6), while from (4, 5) it is (3,
  // 5). Testing against 0 also suits negative odd columns.
  const int upperRow = x % 2 != 0 ? y + 1 : y;  // of the two neighbours in a column beside this one
  const TileCell neighbours[] = {{x, y + 1},        {x, y - 1},           {x - 1, upperRow}, {x - 1, upperRow - 1},
                                 {x + 1, upperRow}, {x + 1, upperRow - 1}};
  // The array must keep the order of Direction, which indexes it.
  return neighbours[static_cast<int>(dir)];
}

TileCell SimulationManager::RandomNextCoordinate(int curX, int curY, const std::vector<TileCell>& open) {
  std::vector<TileCell> near;
  for (int direction = 0; direction <= static_cast<int>(Direction::RightDown); ++direction) {
    const TileCell cell = GetLinkedCoordinate(curX, curY, static_cast<Direction>(direction));
    if (std::ranges::count(open, cell) > 0) near.push_back(cell);
  }
  // With no open neighbour it jumps to a random open tile; `open` must not be empty.
  return Random::Pick(near.empty() ? open : near);
}

void SimulationManager::Update() {
  if (isAutoSimulate) GameUpdate();
}

void SimulationManager::GameUpdate() {
  const bool staysUntilTop = selectedStrategy == Strategy::NearbyToTop || selectedStrategy == Strategy::AroundToTop;
  std::vector<TileCell> open = ParameterFacade::GetAllValidCoordinates();
  while (IsEnergeEnough()) {
    // The focus starts at (-1, -1); where that is no valid tile, the first turn merely picks a
    // starting place.
    const ERROR_CODE result = ParameterFacade::IsTileValid(focusX, focusY)
                                  ? ParameterFacade::RainByCoordinate(focusX, focusY)
                                  : ERROR_CODE::NOT_FOUND;
    if (result == ERROR_CODE::ENERGY_NOT_ENOUGH) return;
    // A tile that refuses rain or has reached its top rank leaves the list. Others stay in it and
    // may be picked again.
    if (result != ERROR_CODE::SUCCESS || ParameterFacade::IsTileReachTopState(focusX, focusY)) {
      std::erase(open, TileCell{focusX, focusY});
    } else if (staysUntilTop) {
      continue;
    }
    if (open.empty()) return;
    const TileCell next =
        selectedStrategy == Strategy::AllRandom ? Random::Pick(open) : RandomNextCoordinate(focusX, focusY, open);
    focusX = next.column;
    focusY = next.row;
  }
}

}  // namespace pallidora
