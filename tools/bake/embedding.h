#pragma once

#include <string>

#include "bake/xml_source.h"

namespace pallidora::bake {

// Replaces every <image href="other.svg"> by that drawing itself, so that it is rasterised at full sharpness and the
// markup alone decides the picture. Throws SourceError.
void InlineEmbeddedDrawings(XmlSource& source);

// Appends a copy of the root `svg` to `parent` and returns it. Its ids get `prefix`, to keep them apart.
pugi::xml_node AppendDrawing(pugi::xml_node parent, pugi::xml_node svg, const std::string& prefix);

// Sets an attribute, whether or not the node has it yet.
void SetAttribute(pugi::xml_node node, const char* name, const std::string& value);

}  // namespace pallidora::bake
