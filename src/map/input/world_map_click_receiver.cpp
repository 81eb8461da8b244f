/*
 * Turns a press on the map into a tap on a tile, or drops it. OnPress remembers the tile under the
 * pointer; Update and OnHold set tap.touchCanceled when the press lasts too long, strays over the
 * UI or gains a second finger. OnRelease then asks the tracker whether a tap is left, and if so
 * ActOnTile gets the tile where the press began and the point where it ended, and MapTapped passes
 * the result on.
 */
#include "core/player/player.h"
#include "core/startup/game_controller.h"
#include "engine/templates/template_binder.h"
#include "foundation/text/localize.h"
#include "map/input/map_taps.h"
#include "map/input/tap_tracker.h"
#include "map/input/tile_actions.h"
#include "map/tiles/world_map_grid.h"
#include "ui/framework/text_pop_up.h"

namespace pallidora {
namespace {

// Takes every press that nothing standing on the map has taken, and decides whether it is a tap.
class WorldMapClickReceiver final : public Component {
 public:
  void Bind(TemplateBinder& bind) override {
    bind.Action("OnPress", &WorldMapClickReceiver::OnPress);
    bind.Action("OnHold", &WorldMapClickReceiver::OnHold);
    bind.Action("OnRelease", &WorldMapClickReceiver::OnRelease);
  }

 private:
  static constexpr float kLongPressSeconds = 0.5f;

  void Update() override {
    // Time adds up over the frames of one press, and only when it began on a tile. At 0.1 s a
    // frame the fifth frame or so cancels the tap; the |= keeps a cancellation that OnHold has
    // already made.
    if (tap.isMouseDown && currentOpenTile) tap.touchCanceled |= (longPressSecend += FrameTime()) >= kLongPressSeconds;
  }

  void OnPress() {
    tap.Press();
    longPressSecend = 0;
    currentOpenTile = Player::Instance()->TileAt(Input::Current().PointerInWorld());
    const ControlState mode = GameController::Instance()->CurrentControlState();
    if (mode == ControlState::ECS_ControlMeteor || mode == ControlState::ECS_ControlCleaner) MarkPressedTile(true);
  }

  void OnHold() {
    tap.Hold();
    tap.touchCanceled |= Input::Current().IsFingerOverUI() || Input::Current().Touches().size() > 1;
  }

  void OnRelease() {
    if (Input::Current().IsFingerOverUI()) return;
    MarkPressedTile(false);
    if (currentOpenTile) ExplainLock(*currentOpenTile);
    // Unmarking and ExplainLock need the tile, so it is cleared only after them, yet before the
    // early return, so that a cancelled tap leaves none behind either. ExplainLock must also
    // precede tap.Release(), as it may set touchCanceled.
    TileGround* tile = std::exchange(currentOpenTile, nullptr);
    if (!tap.Release()) return;
    // A tap that began on no tile is still announced, with null, so listeners must allow for that.
    MapTaps::Current().MapTapped.Emit(tile ? &ActOnTile(*tile, Input::Current().PointerInWorld()) : nullptr);
  }

  void MarkPressedTile(bool isMarked) const {
    if (currentOpenTile) WorldMapGrid::Instance()->SetGridSelected(currentOpenTile->_AreaTag, isMarked);
  }

  // Only the prehistoric island's lock also stops the tap.
  void ExplainLock(const TileGround& tile) {
    if (tile.isUnderSea() && !Player::Data().CoralPurchased) ShowMessage(Localize(Text::CoralLocked));
    if (tile.series == TileSeries::Prehistory && !Player::Data().PrehistoryPurcahsed) {
      ShowMessage(Localize(Text::PrehistoryLocked));
      tap.touchCanceled = true;
    }
  }

  TapTracker tap;
  TileGround* currentOpenTile = nullptr;
  float longPressSecend = 0;
};

}  // namespace

PALLIDORA_COMPONENT(WorldMapClickReceiver);

}  // namespace pallidora
