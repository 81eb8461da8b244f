#include "engine/world/camera.h"
#include "foundation/tables/table_manager.h"
#include "foundation/text/localize.h"
#include "map/cloud/cloud_manager.h"
#include "map/creatures/creature_catalogue.h"
#include "support/contact_sheet.h"
#include "support/staging.h"

namespace pallidora {
namespace {

void ShowTip(GameHarness& game) {
  StartStaged(game);
  CloudManager& cloud = *CloudManager::Instance();
  cloud.AutoMove = false;
  cloud.MoveTo({Vec2{Camera::Main().Position()}, CloudManager::kDepth}, 0, false);
  cloud.Talk(Localize(Text::CloudRareCreatureHint));
  game.Settle();
}

void ShowEveryLook(GameHarness& game) {
  game.Launch();
  std::vector<ContactSheetEntry> entries;
  for (const MonsterTableData& species : Tables()._MonsterTable) {
    for (int look = 0; look < species.LookCount(); ++look) {
      const std::string name = Localize(Text::CreatureName(species.id));
      entries.push_back({look == 0 ? name : fmt::format("{} {}", name, look + 1),
                         CreatureCatalogue::Current().Art(species.id, look)});
    }
  }
  ShowContactSheet(game, entries);
}

const Stagings kStagings{{"CloudTalk", ShowTip}, {"creatures", ShowEveryLook, true}};

}  // namespace
}  // namespace pallidora
