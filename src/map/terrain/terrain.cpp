/*
 * Draws the land and keeps it in step with the ground that the tiles display. LateUpdate moves
 * each tile's cover and each river's reach towards their goals, and Paint later hands what has
 * changed to the painter, which draws the land before the foam and the wave marks go over it.
 */
#include <optional>

#include "core/player/player.h"
#include "core/startup/game_controller.h"
#include "engine/templates/template_binder.h"
#include "engine/world/graphic.h"
#include "map/terrain/river_flow.h"
#include "map/terrain/terrain_painter.h"
#include "map/terrain/wave_marks.h"

namespace pallidora {
namespace {

constexpr float kSpreadSeconds = 1.2f;
// Before play begins, the land is shown as it is and does not spread to get there.
constexpr float kAtOnce = 100;
constexpr float kEndlessSea = 1000;

// The islands in their sea, with the ground and the rivers that follow what the tiles display.
class Terrain final : public Graphic {
 public:
  Rect LocalBounds() const override { return Field::kArea.Grown(kEndlessSea); }

  void Draw(DrawList& list) const override {
    list.AddCustom([this](DrawContext& context) { Paint(context); });
    for (const RiverFlow& river : rivers) river.Draw(list, Scene::Current().Elapsed());
    waveMarks->Draw(list, Scene::Current().Elapsed());
  }

  void Bind(TemplateBinder& bind) override {
    SpriteRef waveMark;
    bind.Required("wave-mark", waveMark);
    // Draw uses the marks unchecked, so binding has to come before the first Draw.
    waveMarks.emplace(waveMark, TerrainShape::Current());
  }

 private:
  struct Patch {
    const TileGround* tile;
    GroundCover cover;
    GroundType settledOn = GroundType::EGT_None;
    // Mutable because Paint, which is const, ticks it off.
    mutable bool isPainted = false;
  };

  void OnCreate() override {
    for (const TileGround* tile : Player::Instance()->GetAllTileGround()) patches.push_back({tile});
    const TerrainShape& shape = TerrainShape::Current();
    // The flows point into the shape's list of rivers and share its order, on which the index in
    // Paint relies.
    for (const Watercourse& course : shape.rivers) rivers.emplace_back(course, shape);
  }

  void LateUpdate() override {
    const float seconds = GameController::Instance()->IsInGameplay() ? FrameTime() : kAtOnce;
    for (Patch& patch : patches) {
      const GroundType ground = patch.tile->_DisplayGroundType;
      if (patch.settledOn == ground) continue;
      const bool isSpreading = patch.cover.Approach(GroundCover::Of(ground), seconds / kSpreadSeconds);
      // While the cover still moves this stays None, so the tile is looked at again in the next
      // frame. A settled tile costs one comparison, and one that changes midway goes on from the
      // mix it has.
      patch.settledOn = isSpreading ? GroundType::EGT_None : ground;
      patch.isPainted &= !isSpreading;
    }
    for (RiverFlow& river : rivers) river.Advance(seconds);
  }

  void Paint(DrawContext& context) const {
    // Made at the first painting, since the painter needs a GL context.
    if (!painter) painter.emplace(TerrainShape::Current());
    for (const Patch& patch : patches) {
      if (!std::exchange(patch.isPainted, true)) painter->SetCover(*patch.tile, patch.cover);
    }
    // Passed on in every frame, as the painter ignores a reach that has not changed.
    for (int i = 0; i < std::ssize(rivers); ++i) painter->SetRiverReach(i, rivers[i].Reach());
    painter->Draw(context, Scene::Current().Elapsed());
  }

  std::vector<Patch> patches;
  std::vector<RiverFlow> rivers;
  std::optional<WaveMarks> waveMarks;
  mutable std::optional<TerrainPainter> painter;
};

}  // namespace

PALLIDORA_COMPONENT(Terrain);

}  // namespace pallidora
