#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/ogg_stream.h"
#include "engine/base/per_run.h"

namespace pallidora {

class AudioSource;

enum class AudioOutput { Device, Silent };

// Mixes every `AudioSource` into the sound card. Without one the sources keep time by the frame, and behave the same.
class AudioMixer : public PerRun<AudioMixer> {
 public:
  // The clip "effects/rain" is the file effects/rain.ogg under `clipFolder`. A device that fails to open is logged.
  explicit AudioMixer(std::filesystem::path clipFolder, AudioOutput output = AudioOutput::Device);
  ~AudioMixer();

  // Makes this frame's changes to the sources heard. Call it at the end of every frame.
  void Update(float deltaSeconds);
  // Holds every sound where it is, for while the game is in the background.
  void SetPaused(bool paused);
  bool HasDevice() const { return hasDevice; }

  // Produces the next stretch of sound. The device calls this from its own thread.
  void Mix(std::span<AudioFrame> out);

 private:
  friend class AudioSource;

  bool OpenDevice();
  void Add(AudioSource& source);
  void Remove(AudioSource& source);
  std::shared_ptr<OggStream> Load(const std::string& clip);

  std::filesystem::path clipFolder;
  // Sources that play the same clip share its decoder, which seeks for each. A clip that failed is kept as null.
  std::map<std::string, std::shared_ptr<OggStream>> clips;
  std::mutex voicesMutex;
  std::vector<AudioSource*> sources;
  bool hasDevice = false;
};

}  // namespace pallidora
