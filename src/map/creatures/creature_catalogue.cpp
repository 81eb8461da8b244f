/*
 * Loads the creature table when constructed and answers for a species and look with a drawing path
 * or a habitat template. View relies on Art, whose empty path stands for a missing species or
 * look.
 */
#include "map/creatures/creature_catalogue.h"

#include "engine/base/files.h"
#include "foundation/csv/csv_reader.h"
#include "foundation/tables/table_manager.h"

namespace pallidora {

void CreatureCatalogue::Row::loadTable(const CsvRow& cells) {
  id = cells.Integer(0);
  name = cells.String(1);
  habitat = cells.Name<EMonsterLocationType>(2);
  gait = cells.String(3);
}

CreatureCatalogue::CreatureCatalogue()
    : rows(CSVReader<Row>().loadTable(ReadAsset(AssetFolder() / "scene" / "creatures.csv"))) {}

std::string CreatureCatalogue::Art(int species, int look) const {
  const Row* row = rows.Find(species);
  if (!row) return {};
  // Species 7 named "fox" gives "creatures/007_fox"; its look 2 gives "looks/007_fox_2", provided
  // that skin exists with a SkinIndex other than 0.
  if (look <= 0) return fmt::format("creatures/{:03}_{}", species, row->name);
  const MonsterSkinData* skin = Tables()._MonsterTable.at(species).Skin(look);
  return skin && skin->SkinIndex != 0 ? fmt::format("looks/{:03}_{}_{}", species, row->name, look) : "";
}

Template CreatureCatalogue::View(int species, int look) const {
  const std::string art = Art(species, look);
  if (art.empty()) return {};
  // Cannot miss: a path that is not empty proves the row exists.
  const Row& row = rows.at(species);
  return Template(fmt::format("Creatures/Habitats/{}", EnumName(row.habitat)), {{"art", art}, {"gait", row.gait}});
}

}  // namespace pallidora
