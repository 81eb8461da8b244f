#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/audio_voice.h"

namespace pallidora {

class AudioMixer;

// Plays one clip at a time through the current mixer, which must outlive it. Changes are heard from the mixer's next
// update, all together: sources started in one frame stay in step to the sample.
class AudioSource {
 public:
  AudioSource();
  explicit AudioSource(std::string_view clip);
  AudioSource(const AudioSource&) = delete;
  AudioSource& operator=(const AudioSource&) = delete;
  ~AudioSource();

  // Chooses what the next `Play` starts, by resource path, such as "effects/rain".
  void SetClip(std::string_view resourcePath) { clip = resourcePath; }
  const std::string& Clip() const { return clip; }

  // Starts from the beginning, cutting off whatever was playing. A clip that cannot be loaded is logged.
  void Play();
  void Stop();
  bool IsPlaying() const { return playing && enabled; }

  float volume = 1;
  // Switched off while playing, the clip plays on and fades out at its end.
  bool loop = false;
  // A disabled source is not heard, but keeps time.
  bool enabled = true;

 private:
  friend class AudioMixer;

  void UpdateVoice();

  AudioMixer& mixer;
  std::string clip;
  bool playing = false;
  std::shared_ptr<OggStream> starting;
  AudioVoice voice;
};

}  // namespace pallidora
