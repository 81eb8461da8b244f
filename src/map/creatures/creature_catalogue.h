#pragma once

#include <string>

#include "engine/scene/scene.h"
#include "engine/templates/template.h"
#include "foundation/tables/table.h"

namespace pallidora {

// Where a species' views stand.
enum class EMonsterLocationType {
  Ground,
  Sky,
  Ocean,
  DeepSea,
  Tree,
  River,
  Hilltop,
  Lake,
  Valley,
  GroundFixedSize,
  IceMountain
};

// How each species is drawn, where it stands and how it moves: assets/scene/creatures.csv.
class CreatureCatalogue {
 public:
  static const CreatureCatalogue& Current() { return Scene::Current().State<CreatureCatalogue>(); }

  CreatureCatalogue();

  // The drawing's resource path; "" when the species has no such look. Look 0 is the base look.
  std::string Art(int species, int look) const;
  // The creature of the map; empty when there is no such look.
  Template View(int species, int look) const;

 private:
  struct Row final : baseTable {
    static constexpr std::string_view kTable = "creatures";
    static constexpr bool kAllowsEmptyLines = true;
    void loadTable(const CsvRow& cells) override;

    std::string name, gait;
    EMonsterLocationType habitat = EMonsterLocationType::Ground;
  };

  Table<Row> rows;
};

}  // namespace pallidora
