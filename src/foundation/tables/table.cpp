/*
 * Builds the error of Table::at here, which keeps data_error.h out of the template's header.
 */
#include "foundation/tables/table.h"

#include "engine/base/data_error.h"

namespace pallidora {

void ThrowMissingRow(std::string_view table, int id) { throw DataError("{}.csv has no row {}", table, id); }

}  // namespace pallidora
