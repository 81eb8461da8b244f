/*
 * Keeps what the game wants of a sound apart from the voice that plays it: Play and Stop change
 * only the source's own fields, and UpdateVoice carries them over under the mixer's lock.
 */
#include "engine/audio/audio_source.h"

#include <utility>

#include "engine/audio/audio_mixer.h"

namespace pallidora {

AudioSource::AudioSource() : AudioSource("") {}

AudioSource::AudioSource(std::string_view clip) : mixer(AudioMixer::Current()), clip(clip) { mixer.Add(*this); }

AudioSource::~AudioSource() { mixer.Remove(*this); }

void AudioSource::Play() {
  starting = mixer.Load(clip);
  playing = starting != nullptr;
}

void AudioSource::Stop() {
  starting.reset();
  playing = false;
}

void AudioSource::UpdateVoice() {
  voice.loop = loop;
  voice.targetGain = IsPlaying() ? volume : 0;
  if (starting) {
    voice.stream = std::exchange(starting, nullptr);
    voice.position = 0;
    voice.fadesAtEnd = loop;
    // A loop glides in from silence; a one-shot begins at full volume, which keeps its attack.
    voice.gain = loop ? 0 : voice.targetGain;
  } else if (!playing && voice.gain == 0) {
    voice.stream.reset();  // stopped, and faded out since
  } else if (!voice.stream) {
    // The voice let go of its stream at the clip's end.
    playing = false;
  }
}

}  // namespace pallidora
