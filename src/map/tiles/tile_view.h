#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/templates/template.h"
#include "foundation/ground_type.h"

namespace pallidora {

class TileGround;
class TileGroundView;

// What stands on a tile: the views of its ground and of up to three earlier stages, its grass, its fires, its rain and
// sun. It is a component of the tile's own object.
class TileView final : public Component {
 public:
  struct Effects {
    Template RainAnimation, SunAnimation, Grass;
    std::vector<Template> FirePrefabs;
  };

  static TileView& Of(const TileGround& tile);

  explicit TileView(Effects effects) : effects(std::move(effects)) {}

  void PlayRainAnimation();
  void PlaySunAnimation();
  void PlantWave();
  // Thins the plants out by the player's graphics level.
  void SetViewLevelState();
  // The view of that stage, if the tile shows one.
  TileGroundView* ViewOf(GroundType stage) const;

  // For the sound of it.
  Signal<> RainFell;

 private:
  void OnCreate() override;
  void Update() override { ChangeDisplayGround(); }

  void ChangeDisplayGround();
  void UpdateFires();
  std::vector<GroundType> WantedStages() const;
  void AddView(GroundType stage);
  bool IsBare() const;
  void UpdateGrass();
  Sequence callRemove(Handle<SceneObject> destroyObject, float delaytime);
  Sequence callDeactive(Handle<SceneObject> deactiveObject, float delaytime);

  Effects effects;
  TileGround* tile = nullptr;
  std::vector<Handle<TileGroundView>> _groundviews;
  std::vector<Handle<SceneObject>> _fires;
  Handle<SceneObject> _GrassGround;  // none where grass never grows
  SequenceId grassRemoval = 0;
};

}  // namespace pallidora
