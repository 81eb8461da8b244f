/*
 * Keeps the enum_names.h templates out of ground_type.h, whose includers need only the
 * declaration.
 */
#include "foundation/ground_type.h"

#include "foundation/enum_names.h"

namespace pallidora {

std::string_view GroundTypeName(GroundType ground) { return EnumName(ground); }

}  // namespace pallidora
