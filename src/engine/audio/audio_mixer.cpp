/*
 * Sums the voices of all registered sources into the stereo stream that SDL_mixer asks for through
 * its music hook. The game thread passes changes on in Update while the device's thread runs Mix;
 * `voicesMutex` keeps the two apart. Without a device, Update moves the voices on by the frame's
 * time instead.
 */
#include "engine/audio/audio_mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/audio_source.h"
#include "engine/base/data_error.h"
#include "engine/base/log.h"

namespace pallidora {
namespace {

constexpr int kChannels = 2;
constexpr int kBufferFrames = 1024;

void FillDeviceBuffer(void* mixer, Uint8* bytes, int size) {
  // The size is in bytes, and a frame is two floats: 8192 bytes are 1024 frames. AudioFrame must
  // therefore match the format and channel count that OpenDevice asks for.
  static_cast<AudioMixer*>(mixer)->Mix({reinterpret_cast<AudioFrame*>(bytes), size / sizeof(AudioFrame)});
}

}  // namespace

AudioMixer::AudioMixer(std::filesystem::path clipFolder, AudioOutput output) : clipFolder(std::move(clipFolder)) {
  if (output == AudioOutput::Device) hasDevice = OpenDevice();
}

AudioMixer::~AudioMixer() {
  if (hasDevice) {
    // Unhooked first, so that the device's thread has stopped calling Mix before the members go.
    Mix_HookMusic(nullptr, nullptr);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

bool AudioMixer::OpenDevice() {
  constexpr int kNoFormatChanges = 0;
  const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (!started || Mix_OpenAudioDevice(kAudioRate, AUDIO_F32SYS, kChannels, kBufferFrames, nullptr, kNoFormatChanges)) {
    LogWarning("No audio device, so the game is silent: {}", SDL_GetError());
    if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  // The library streams only one piece of music at a time, so the voices take the place of its music player.
  Mix_HookMusic(FillDeviceBuffer, this);
  return true;
}

void AudioMixer::Update(float deltaSeconds) {
  // A frame never waits for the decoder: if that is busy, the changes go with the next frame's.
  const std::unique_lock lock(voicesMutex, std::try_to_lock);
  if (!lock) return;
  for (AudioSource* source : sources) {
    if (!hasDevice) {
      // A frame of 1/60 s skips 735 samples. The gain jumps, as no mixing glides it, and
      // UpdateVoice drops a stopped stream only at gain 0.
      source->voice.Skip(std::llround(deltaSeconds * kAudioRate));
      source->voice.gain = source->voice.targetGain;
    }
    source->UpdateVoice();
  }
}

void AudioMixer::SetPaused(bool paused) {
  if (hasDevice) Mix_HookMusic(paused ? nullptr : FillDeviceBuffer, paused ? nullptr : this);
}

void AudioMixer::Mix(std::span<AudioFrame> out) {
  std::ranges::fill(out, AudioFrame{});
  const std::lock_guard lock(voicesMutex);
  for (AudioSource* source : sources) source->voice.MixInto(out);
  // Clamped only after all voices are in, since their sum can pass 1.
  for (AudioFrame& frame : out) frame = {std::clamp(frame.left, -1.0f, 1.0f), std::clamp(frame.right, -1.0f, 1.0f)};
}

void AudioMixer::Add(AudioSource& source) {
  const std::lock_guard lock(voicesMutex);
  sources.push_back(&source);
}

void AudioMixer::Remove(AudioSource& source) {
  const std::lock_guard lock(voicesMutex);
  std::erase(sources, &source);
}

std::shared_ptr<OggStream> AudioMixer::Load(const std::string& clip) {
  // The entry starts as null and stays so on failure, so a bad clip is tried and logged once.
  const auto [entry, isNew] = clips.try_emplace(clip);
  if (isNew) {
    try {
      entry->second = std::make_shared<OggStream>(clipFolder / (clip + ".ogg"));
    } catch (const DataError& error) {
      LogError("{}", error.what());
    }
  }
  return entry->second;
}

}  // namespace pallidora
