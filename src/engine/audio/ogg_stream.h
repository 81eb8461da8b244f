#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

struct OggVorbis_File;

namespace pallidora {

// Every clip is baked at this rate, so nothing is resampled while the game runs.
inline constexpr int kAudioRate = 44100;

struct AudioFrame {
  float left = 0;
  float right = 0;
};

// A mono or stereo OGG file, decoded a little at a time as it is read.
class OggStream {
 public:
  // Throws DataError when the file is missing, malformed, empty or at another rate.
  explicit OggStream(const std::filesystem::path& path);

  std::int64_t Length() const { return length; }
  // Fills `out` with the frames from `first` on. What cannot be decoded is silence.
  void Read(std::int64_t first, std::span<AudioFrame> out);

 private:
  struct Closer {
    void operator()(OggVorbis_File* file) const;
  };

  std::unique_ptr<OggVorbis_File, Closer> file;
  std::int64_t length = 0;
  bool isStereo = false;
};

}  // namespace pallidora
