#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"

namespace pallidora {

// The short film that a new player sees first. Its animation tells the story, and then the map regains its colours.
class OpeningManager final : public Component {
 public:
  void PlayOpening();
  void DestroyOpening();

  void Bind(TemplateBinder& bind) override;

  bool isFadeOutEnd = false;

 private:
  void PlaySound(const std::string& clip);
  void RevealMap();
  void StartColourFade() { Run(FadeColoursIn()); }
  Sequence FadeColoursIn();

  std::vector<SpriteRef> _luts;
  AudioSource sound;
};

}  // namespace pallidora
