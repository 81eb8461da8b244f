#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "engine/audio/ogg_stream.h"

namespace pallidora {

// The playing half of an `AudioSource`. The audio thread runs it, so it is touched only under the mixer's lock.
struct AudioVoice {
  // Adds the next frames to `mix`, gliding to `targetGain` over its length so that a change of volume cannot click.
  void MixInto(std::span<AudioFrame> mix);
  // Keeps time without decoding, which is why seven muted music layers cost nothing.
  void Skip(std::int64_t frames);

  std::shared_ptr<OggStream> stream;  // empty when nothing plays
  std::int64_t position = 0;
  bool loop = false;
  bool fadesAtEnd = false;  // a loop has no ending of its own
  float gain = 0;
  float targetGain = 0;
};

}  // namespace pallidora
