#pragma once

#include <span>
#include <string_view>

#include "foundation/ground_type.h"

namespace pallidora {

struct MonsterTableData;

// A family of grounds, as the encyclopaedia shows it.
struct Habitat {
  static std::span<const Habitat> All();

  bool Suits(const MonsterTableData& species) const;

  std::string_view name;  // of its icon in the template
  GroundType firstStage;
  int stageCount;
  std::string_view card;  // the drawing in pictures/cards/ behind those who live there
};

}  // namespace pallidora
