/*
 * Lets the player choose how a tile merges with its neighbours. CreateOption stores the tile's
 * options, and from then on a button's index is also the index into that list.
 * OnClickCombineButton previews on the first tap and hands the same option to Combine on the
 * second. The panel also closes by itself once the game leaves the combine state.
 */
#include "ui/screens/map_panels/ui_combine_select.h"

#include "engine/templates/template_binder.h"
#include "engine/widgets/image.h"
#include "foundation/image_loader.h"
#include "foundation/text/localize.h"
#include "map/map_tools.h"
#include "map/tiles/world_map_grid.h"
#include "ui/framework/ui_manager.h"

namespace pallidora {
namespace {

constexpr size_t kTriangleSize = 3;
constexpr TileCell kPreviewOrigin{5, 3};

// Clockwise from straight up.
float DegreesTowards(const TileList& area, const TileGround& from) {
  // Only the direction of the sum counts, so it isn't divided by the number of tiles. x goes first
  // in atan2 to measure from up: (0, 1) gives 0 degrees, (1, 0) gives 90 and (-1, 0) gives -90.
  Vec2 offset{0, 0};
  for (const TileGround* tile : area) offset += Vec2{tile->Object().LocalPosition() - from.Object().LocalPosition()};
  return glm::degrees(std::atan2(offset.x, offset.y));
}

}  // namespace

PALLIDORA_COMPONENT(UICombineSelect);

void UICombineSelect::Bind(TemplateBinder& bind) {
  BasicUIController::Bind(bind);
  bind("options", _CombineButtonList);
  bind.All("arrow", _DirectionArrowList);
  bind.Required("RainIcon", RainIcon);
  bind.Action("OnClickCombineButton", &UICombineSelect::OnClickCombineButton);
}

void UICombineSelect::Update() {
  if (GameController::Instance()->CurrentControlState() != ControlState::ECS_CombineGound) CloseUI();
}

void UICombineSelect::CreateOption(TileGround& Tile) {
  _CombineListCache = Tile.GetCombineList();
  _targetTile = Tile;
  CurrentSelectIndex = kNoChoice;
  ShowOptions();
}

void UICombineSelect::ShowOptions() {
  for (int i = 0; i < std::ssize(_CombineButtonList); ++i) {
    SceneObject& button = *_CombineButtonList[i];
    button.SetActive(i < std::ssize(_CombineListCache));
    if (!button.IsActive()) continue;
    const CombineGroundData& option = _CombineListCache[i];
    button.FindInChildren<Image>()->SetSprite(
        i == CurrentSelectIndex ? RainIcon : ImageLoader::LoadGroundIcon(option.CombineType));
    _DirectionArrowList[i]->SetActive(option.TileList.size() == kTriangleSize);
    _DirectionArrowList[i]->SetRotation(DegreesTowards(option.TileList, *_targetTile));
  }
}

void UICombineSelect::OnClickCombineButton(int index) {
  if (index >= std::ssize(_CombineListCache)) return;
  const CombineGroundData& option = _CombineListCache[index];
  WorldMapGrid::Instance()->DisplayAreaGrid(kPreviewOrigin.column, kPreviewOrigin.row, option);
  // exchange returns the choice from before this tap. From kNoChoice, tapping 1 stores 1 and
  // returns -1, so it only previews; tapping 1 again returns 1 and combines; tapping 0 instead
  // starts a new preview.
  if (std::exchange(CurrentSelectIndex, index) == index) Combine(option);
  ShowOptions();
}

void UICombineSelect::Combine(const CombineGroundData& option) {
  const ERROR_CODE result = _targetTile->Combine(option.TileList, option.CombineType);
  CloseUI();
  LeaveMapTool();
  if (result == ERROR_CODE::ENERGY_NOT_ENOUGH) UI().PushMessage(Localize(Text::NotEnoughEnergy));
}

}  // namespace pallidora
