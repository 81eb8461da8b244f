/*
 * Sets which figures stand on the stage from the player's illustration records, once at Start, and
 * renders the stage through its own camera on request.
 */
#include "services/photo/group_photo_camera.h"

#include "core/player/player.h"
#include "engine/engine.h"
#include "engine/templates/template_binder.h"
#include "engine/world/camera.h"

namespace pallidora {

PALLIDORA_COMPONENT(GroupPhotoCamera);

void GroupPhotoCamera::Bind(TemplateBinder& bind) {
  bind("MonsterNode", MonsterNode);
  bind("camera", camera);
}

void GroupPhotoCamera::UpdateMonsterExist() {
  for (const auto& [id, entry] : Player::Instance()->monsterIllustration) {
    // The id is padded to three digits, so species 7 looks for Animal007. A species without a
    // figure is skipped.
    if (SceneObject* animal = MonsterNode->Find(fmt::format("Animal{:03}", id))) {
      animal->SetActive(entry.IsDiscovered() || entry.HasLookIn(MonsterState::Appear));
    }
  }
}

Bitmap GroupPhotoCamera::Render(PixelSize size) const {
  return Engine::Current().RenderToBitmap(Object(), *camera, size);
}

}  // namespace pallidora
