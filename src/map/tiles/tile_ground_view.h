#pragma once

#include "engine/scene/component.h"
#include "foundation/ground_type.h"

namespace pallidora {

// What one stage of a ground adds to a tile. Its sprites grow out, shrink away, and wave at a tap.
class TileGroundView final : public Component {
 public:
  void PlayGrowOut();
  void PlayGrowIn();
  void PlayWave();
  // A buried view stays on its tile, and fades from sight.
  void SetBuried(bool buried);
  // Peaks, volcanoes and the prehistoric lake are too heavy to bounce.
  bool IsPlayAnimation() const;

  GroundType E_ViewType = GroundType::EGT_None;

 private:
  std::vector<SceneObject*> AnimatedSprites() const;
  Sequence FadeTo(float alpha);

  SequenceId fade = 0;
};

}  // namespace pallidora
