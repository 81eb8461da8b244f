#pragma once

#include "bake/sheet.h"
#include "bake/xml_source.h"

namespace pallidora::bake {

// Adds the colour look-up texture "luts/<name>" for every <lut> of the file. Throws SourceError.
void AddColorLookups(Sheet& sheet, const XmlSource& source);

}  // namespace pallidora::bake
