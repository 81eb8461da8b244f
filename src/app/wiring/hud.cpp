/*
 * Creates the HUD and joins its campaign buttons and the taps on the map to the panels that answer
 * them.
 */
#include "ui/hud/hud.h"

#include "app/wiring.h"
#include "core/tiles/tile_ground.h"
#include "events/campaigns/collect/ui_collect_reward.h"
#include "events/campaigns/merge/ui_merge_event_panel.h"
#include "map/input/map_taps.h"
#include "ui/screens/map_panels/ui_ground_info_panel.h"

namespace pallidora {

void WireHud() {
  // This has to come first, because the connections below reach into the HUD's parts.
  Hud::Create();
  Hud::LeftColumn().CollectEventClicked.Connect(
      &UI(), [](int campaign) { UI().GetUIController<UICollectReward>(UITAG::CollectReward).OpenUI(campaign); });
  Hud::LeftColumn().CompositionEventClicked.Connect(
      &UI(), [](int campaign) { UI().GetUIController<UIMergeEventPanel>(UITAG::MergeEvent).OpenUI(campaign); });

  // The card is fetched once and stays the receiver of the taps, whereas the campaign panels are
  // looked up at each click.
  UIGroundInfoPanel* tileCard = &UI().GetUIController<UIGroundInfoPanel>(UITAG::GroundInfo);
  MapTaps::Current().TileChosen.Connect(tileCard, &UIGroundInfoPanel::OpenUIWithTileGround);
  MapTaps::Current().TileChosen.Connect(tileCard, [](TileGround& tile, Vec3) {
    // A tap on combined ground leaves the home menu as it is.
    if (!tile._TileGroundData.IsCombineGround) Hud::HomeScreen().CloseMenu();
  });
  MapTaps::Current().MapTapped.Connect(tileCard, &UIGroundInfoPanel::OnMapTapped);
}

}  // namespace pallidora
