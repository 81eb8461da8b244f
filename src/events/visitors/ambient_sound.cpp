#include <optional>

#include "core/player/player.h"
#include "engine/audio/audio_source.h"
#include "engine/templates/template_binder.h"
#include "engine/world/camera.h"

namespace pallidora {
namespace {

// The murmur of a place on the map. It grows as the camera comes near, and obeys the switch for sound effects.
class AmbientSound final : public Component {
 public:
  void Bind(TemplateBinder& bind) override { bind.Required("clip", clip); }

 private:
  static constexpr float kReach = 10;

  void OnEnable() override {
    source.emplace(clip);
    source->loop = true;
    source->enabled = false;
    source->Play();
  }

  void OnDisable() override { source.reset(); }

  void Update() override {
    const float distance = glm::distance(Vec2{Object().Position()}, Vec2{Camera::Main().Position()});
    source->volume = std::max(0.f, 1 - distance / kReach);
    source->enabled = Player::Data().isSEOn;
  }

  std::string clip;
  std::optional<AudioSource> source;
};

}  // namespace

PALLIDORA_COMPONENT(AmbientSound);

}  // namespace pallidora
