/*
 * Lists the ground families of the encyclopaedia and tests whether a species lives in one. The
 * table is fixed for the whole run, so the span from All stays valid. UIIllustration binds one
 * icon for each entry and later pairs icons and entries by index.
 */
#include "ui/screens/encyclopaedia/habitats.h"

#include "foundation/tables/world_rows.h"

namespace pallidora {
namespace {

using enum GroundType;

// Each entry covers stageCount consecutive GroundType values from firstStage on, so reordering
// that enum can break it: Desert takes EGT_Desert_1 and the three after it. The first column must
// match an element name in the template.
constexpr Habitat kHabitats[] = {
    {"Lake", EGT_Lake, 1, "water"},
    {"Seaside", EGT_Seaside_1, 4, "shore"},
    {"Desert", EGT_Desert_1, 4, "sand"},
    {"RainForest", EGT_Rainforest_1, 4, "forest"},
    {"Grassland", EGT_Grassland_1, 4, "grass"},
    {"HighGrassland", EGT_HighGrassland_1, 4, "grass"},
    {"Bush", EGT_Bush_1, 4, "grass"},
    {"SmallForest", EGT_SmallForest_1, 4, "forest"},
    {"Forest", EGT_Forest_1, 4, "forest"},
    {"Snow", EGT_Snow, 1, "mountain"},
    {"Rock", EGT_Rock, 1, "mountain"},
    {"Ice", EGT_IceMountain_1, 4, "water"},
    {"SacredForest3", EGT_SacredForest_1, 4, "mountain"},
    {"SacredForest7", EGT_SacredForest7_1, 4, "mountain"},
    {"Savanna3", EGT_Savanna_1, 4, "sand"},
    {"Savanna7", EGT_Savanna7_1, 4, "sand"},
    {"Swamp", EGT_Swamp_1, 4, "shore"},
    {"Oasis", EGT_Oasis_1, 4, "sand"},
    {"Waterfall", EGT_SnowField_1, 4, "mountain"},
    {"Volcano", EGT_Volcanic_1, 4, "ember"},
    {"Coral", EGT_Coral_0, 5, "water"},
    {"PrehistoryDesert", EGT_PrehistoryDessert_1, 1, "ember"},
    {"PrehistoryGrassLand", EGT_PrehistoryGrassLand_1, 4, "grass"},
    {"PrehistoryHighGrassLand", EGT_PrehistoryHighGrassLand_1, 4, "grass"},
    {"PrehistoryForest", EGT_PrehistoryForest_1, 4, "forest"},
    {"PrehistoryVolcano", EGT_PrehistoryVolcano_1, 4, "ember"},
    {"PrehistoryBeach", EGT_PrehistoryBeach_1, 4, "shore"},
    {"PrehistoryLake", EGT_PrehistoryLake_1, 3, "water"},
};

}  // namespace

std::span<const Habitat> Habitat::All() { return kHabitats; }

// One matching stage is enough, so a species that lives on just the third stage of Forest still
// has Forest among its habitats.
bool Habitat::Suits(const MonsterTableData& species) const {
  for (int stage = 0; stage < stageCount; ++stage) {
    if (species.LivesOn(static_cast<GroundType>(static_cast<int>(firstStage) + stage))) return true;
  }
  return false;
}

}  // namespace pallidora
