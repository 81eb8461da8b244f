/*
 * Stages the talking cloud, once alone and once over the tile card, and a sheet of the creatures'
 * looks. Say places the cloud relative to the camera, so a staging that moves the camera has to do
 * so first.
 */
#include "core/player/player.h"
#include "engine/world/camera.h"
#include "foundation/tables/table_manager.h"
#include "foundation/text/localize.h"
#include "map/cloud/cloud_manager.h"
#include "map/creatures/creature_catalogue.h"
#include "support/contact_sheet.h"
#include "support/staging.h"

namespace pallidora {
namespace {

void Say(GameHarness& game, Vec2 fromScreenCentre) {
  CloudManager& cloud = *CloudManager::Instance();
  // Turned off so that the cloud does not wander from the place it is given next.
  cloud.AutoMove = false;
  cloud.MoveTo({Vec2{Camera::Main().Position()} + fromScreenCentre, CloudManager::kDepth}, 0, false);
  cloud.Talk(Localize(Text::CloudRareCreatureHint));
  game.Settle();
}

void ShowTip(GameHarness& game) {
  StartStaged(game);
  Say(game, {0, 0});
}

// Where the tile card stands, which the words are drawn over.
void ShowTipOverTheTileCard(GameHarness& game) {
  StartStaged(game);
  const Vec2 tile = Player::Instance()->GetTileByCoordinate(12, 6)->Object().Position();
  game.LookAt(tile);
  game.Tap("rain");
  game.RunFor(1, 0.06f);
  game.TapWorld(tile);
  // The offset is in world units from the middle of the view, here to the right and below it.
  Say(game, {1.3f, -2.1f});
}

void ShowEveryLook(GameHarness& game) {
  game.Launch();
  std::vector<ContactSheetEntry> entries;
  for (const MonsterTableData& species : Tables()._MonsterTable) {
    for (int look = 0; look < species.LookCount(); ++look) {
      const std::string name = Localize(Text::CreatureName(species.id));
      // The first look carries the plain name and later ones a number counted from 1, so look 1 is
      // labelled with the name and a 2.
      entries.push_back({look == 0 ? name : fmt::format("{} {}", name, look + 1),
                         CreatureCatalogue::Current().Art(species.id, look)});
    }
  }
  ShowContactSheet(game, entries);
}

const Stagings kStagings{
    {"CloudTalk", ShowTip}, {"CloudTalk-tile-card", ShowTipOverTheTileCard}, {"creatures", ShowEveryLook, true}};

}  // namespace
}  // namespace pallidora
