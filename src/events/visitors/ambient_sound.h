#pragma once

#include <optional>

#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"

namespace pallidora {

// The murmur of a place on the map, which grows as the camera comes near.
class AmbientSound final : public Component {
 public:
  void FollowSoundSetting();
  void Bind(TemplateBinder& bind) override;

 private:
  void OnEnable() override;
  void OnDisable() override { source.reset(); }
  void Update() override;

  std::string clip;
  std::optional<AudioSource> source;
};

}  // namespace pallidora
