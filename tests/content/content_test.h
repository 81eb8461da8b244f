#pragma once

#include <gmock/gmock.h>

#include "support/headless_planet.h"

namespace pallidora {

// A new planet on the shipped map and tables, before its first frame.
class ContentTest : public testing::Test, public HeadlessPlanet {
 protected:
  ContentTest() : HeadlessPlanet(ShippedWorld()) {}

  const TableManager& tables = LoadTables();

 private:
  const TableManager& LoadTables() {
    Launch();
    return Tables();
  }
};

}  // namespace pallidora
