#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/hex_grid.h"
#include "foundation/singleton.h"

namespace pallidora {

// One set of balance values to try.
struct RecipeItem {
  std::string model_type;  // the name of a strategy
  std::string memo;
  int energy_cost_water = 0;
  int water_inc_const_river = 0;
  float water_inc_rate_river = 1;
  int water_dec_const_desert = 0;
  float water_dec_rate_desert = 1;
};

// Written "memo, model_type, energy_cost_water, river subtrahend, river factor, desert addend, desert factor".
bool ParseValue(std::string_view text, RecipeItem& recipe);

struct SimulationProperty {
  const RecipeItem& Selected() const { return recipe.at(selected_recipe); }

  int selected_recipe = 0;
  std::vector<RecipeItem> recipe;
};

// An automatic player for tuning the water balance: it spends its energy on rain.
class SimulationManager final : public Singleton<SimulationManager> {
 public:
  enum class Strategy {
    AllRandom,        // one rain a tile, anywhere
    NearbyToTop,      // each tile to its top rank, then on to a neighbour
    AroundToTop,      // as NearbyToTop
    NearbyToUpgrade,  // one rain a tile, then on to a neighbour
  };
  enum class Direction { Up, Down, LeftUp, LeftDown, RightUp, RightDown };

  void CheckRecipe();
  bool IsEnergeEnough() const;
  static TileCell GetLinkedCoordinate(int x, int y, Direction dir);
  // Rains until the energy is spent or no tile is left that takes rain.
  void GameUpdate();

  void Bind(TemplateBinder& bind) override;

  bool isAutoSimulate = false;
  SimulationProperty simprop;
  Strategy selectedStrategy = Strategy::AllRandom;

 private:
  void Update() override;
  // One of `open`: a neighbour if there is one.
  static TileCell RandomNextCoordinate(int curX, int curY, const std::vector<TileCell>& open);

  int focusX = -1;
  int focusY = -1;
};

}  // namespace pallidora
