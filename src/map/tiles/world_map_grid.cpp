/*
 * Holds one outline cell per tile and shows or hides them for the map tools. `DisplayVisibleGrid`
 * only prepares the cells and restarts the timer; `Update` then fades them as a ring spreads from
 * the target tile, until the ripple has settled. The two area displays pass through `BeginArea`,
 * which marks the ripple as finished, so their tints and active states stand as set.
 */
#include "map/tiles/world_map_grid.h"

#include "core/player/player.h"
#include "core/startup/game_controller.h"
#include "engine/templates/template_binder.h"
#include "engine/world/sprite_renderer.h"

namespace pallidora {
namespace {

constexpr float kRippleSeconds = 2;
constexpr float kRippleSpeed = 5;  // tiles a second
constexpr float kRippleWidth = 2;
constexpr float kFadePerSecond = 5;
constexpr Color kFullColor{0.8f, 0.9f, 0.8f, 1};
constexpr Color kSelectedColor{0.75f, 0.75f, 1, 1};
constexpr Color kAreaColor{0.55f, 0.55f, 0.8f, 1};

Color ColorOf(const TileGround& tile) { return tile.IsTopWaterRank() ? kFullColor : Color{}; }

// Only a meteor may be aimed at a hotel or a reserve.
bool IsProtected(const TileGround& tile) {
  // While a meteor is being aimed no tile counts as protected, so hotels and reserves get their
  // outlines.
  return GameController::Instance()->CurrentControlState() != ControlState::ECS_ControlMeteor &&
         (tile.HasEffect(TileGroundEffectType::Hotel) || tile.HasEffect(TileGroundEffectType::Reserve));
}

}  // namespace

PALLIDORA_COMPONENT(WorldMapGrid);

void WorldMapGrid::Bind(TemplateBinder& bind) {
  bind("GridPrefab", _GridPrefab);
  bind.Required("tileGrid1", tileGrid1);
  bind.Required("tileGrid2", tileGrid2);
}

void WorldMapGrid::OnCreate() {
  for (const TileGround* tile : Player::Instance()->GetAllTileGround()) {
    SceneObject& cell = _GridPrefab.InstantiateHidden(Object());
    cell.SetPosition(Vec3{Vec2{tile->Object().Position()}, 0});
    // Cells are created hidden and keyed by tag; later calls only recolour them and switch them on
    // or off.
    _Grids[tile->_AreaTag] = {tile, cell.Get<SpriteRenderer>()};
  }
}

bool WorldMapGrid::IsCellShown(int tag) const {
  return _Grids.contains(tag) && _Grids.at(tag).sprite->Object().IsActive();
}

void WorldMapGrid::SetGridSelected(int tag, bool selected) {
  if (!_Grids.contains(tag)) return;
  const Cell& cell = _Grids.at(tag);
  cell.sprite->SetSprite(selected ? tileGrid2 : tileGrid1);
  cell.sprite->SetTint(selected ? kSelectedColor : ColorOf(*cell.tile));
}

void WorldMapGrid::CleanGridSelected() {
  for (const auto& [tag, cell] : _Grids) {
    cell.sprite->SetSprite(tileGrid1);
    cell.sprite->SetTint({});
  }
}

void WorldMapGrid::DisplayVisibleGrid(int x, int y, bool visible) {
  // Asking again for the present state does nothing, so a running ripple is not restarted.
  if (std::exchange(_Visible, visible) == visible) return;
  _isShowArea = isSettled = false;
  _TargetPosition = {x, y};
  _DisplayTimer = 0;
  // When hiding, the cells stay active so that `Update` can fade them; it switches them off when
  // the ripple settles.
  if (!visible) return;
  for (const auto& [tag, cell] : _Grids) {
    if (IsProtected(*cell.tile)) continue;
    // Starts out transparent, since the ripple raises the alpha from there.
    cell.sprite->SetTint(ColorOf(*cell.tile).WithAlpha(0));
    cell.sprite->Object().SetActive(Player::Instance()->CheckIslandAvailable(cell.tile->series));
  }
}

void WorldMapGrid::BeginArea(int x, int y) {
  // Marking the grid as visible lets a later call to `DisplayVisibleGrid` with false fade this
  // display out.
  _isShowArea = _Visible = isSettled = true;
  _TargetPosition = {x, y};
  _DisplayTimer = kRippleSeconds;
}

void WorldMapGrid::DisplayAreaGrid(int x, int y, const CombineGroundData& Area) {
  BeginArea(x, y);
  for (const auto& [tag, cell] : _Grids) {
    if (IsProtected(*cell.tile)) continue;
    // Cells outside the area are active but transparent, so `IsCellShown` is true for them as
    // well.
    cell.sprite->SetTint(std::ranges::count(Area.TileList, cell.tile) > 0 ? kAreaColor : Color{}.WithAlpha(0));
    cell.sprite->Object().SetActive(true);
  }
}

void WorldMapGrid::DisplaySpecificGrid(int x, int y, const std::vector<int>& areaTagList) {
  BeginArea(x, y);
  // Cells that were still fading out must not stay, or they could be picked.
  for (const auto& [tag, cell] : _Grids) {
    cell.sprite->SetTint({});
    cell.sprite->Object().SetActive(std::ranges::count(areaTagList, tag) > 0);
  }
}

void WorldMapGrid::Update() {
  if (isSettled) return;
  _DisplayTimer += FrameTime();
  isSettled = _DisplayTimer >= kRippleSeconds;
  // After one second the front is at 5, and the tiles between 3 and 5 away are fading. A tile
  // stays in that band for 0.4 seconds, twice what a full fade needs.
  const float front = kRippleSpeed * _DisplayTimer;
  for (const auto& [tag, cell] : _Grids) {
    const auto distance = static_cast<float>(cell.tile->DistanceTo(_TargetPosition.column, _TargetPosition.row));
    if (isSettled) {
      // Settling sets the final alpha outright, which also covers tiles more than 10 away that the
      // ring never reached.
      cell.sprite->SetTintAlpha(_Visible ? 1 : 0);
      if (!_Visible) cell.sprite->Object().SetActive(false);
    } else if (distance > front - kRippleWidth && distance < front) {
      cell.sprite->SetTintAlpha(cell.sprite->Tint().a + (_Visible ? 1 : -1) * kFadePerSecond * FrameTime());
    }
  }
}

Sequence WorldMapGrid::Shine() {
  for (int step = 0; step < 12; ++step) {
    co_await Seconds(0.5f);
    // Swaps every half second for six seconds; the last step is odd, so all cells end on
    // `tileGrid1`, selected ones too.
    for (const auto& [tag, cell] : _Grids) cell.sprite->SetSprite(step % 2 == 0 ? tileGrid2 : tileGrid1);
  }
}

}  // namespace pallidora
