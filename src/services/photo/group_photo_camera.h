#pragma once

#include "engine/graphics/bitmap.h"
#include "engine/scene/component.h"

namespace pallidora {

class Camera;

// A stage far off the map, on which every species that the player has seen stands for one picture.
class GroupPhotoCamera final : public Component {
 public:
  Bitmap Render(PixelSize size) const;

  void Bind(TemplateBinder& bind) override;

 private:
  void Start() override { UpdateMonsterExist(); }
  void UpdateMonsterExist();

  Handle<SceneObject> MonsterNode;
  Handle<Camera> camera;
};

}  // namespace pallidora
