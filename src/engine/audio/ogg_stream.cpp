/*
 * Wraps vorbisfile: the constructor opens a file and checks its format, and Read decodes from any
 * frame.
 */
#include "engine/audio/ogg_stream.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>

#include "engine/base/data_error.h"

namespace pallidora {

void OggStream::Closer::operator()(OggVorbis_File* file) const {
  // Closes the file and frees the decoder's state, but not the struct itself.
  ov_clear(file);
  std::default_delete<OggVorbis_File>()(file);
}

OggStream::OggStream(const std::filesystem::path& path) {
  auto opened = std::make_unique<OggVorbis_File>();
  if (ov_fopen(path.c_str(), opened.get()) != 0) throw DataError("{}: missing, or not an OGG file", path.string());
  // Handed to the Closer only once open, as a failed open leaves nothing to clear.
  file.reset(opened.release());

  const vorbis_info& format = *ov_info(file.get(), 0);
  length = ov_pcm_total(file.get(), -1);
  isStereo = format.channels == 2;
  if (ov_streams(file.get()) != 1 || format.channels > 2 || format.rate != kAudioRate || length <= 0) {
    throw DataError("{}: expected one mono or stereo stream at {} Hz", path.string(), kAudioRate);
  }
}

void OggStream::Read(std::int64_t first, std::span<AudioFrame> out) {
  std::ranges::fill(out, AudioFrame{});
  // Sources sharing this stream may have left it elsewhere; reading straight on needs no seek.
  if (ov_pcm_tell(file.get()) != first && ov_pcm_seek(file.get(), first) != 0) return;
  while (!out.empty()) {
    float** channels = nullptr;
    const long count = ov_read_float(file.get(), &channels, static_cast<int>(out.size()), nullptr);
    // Zero is the end and below zero an error; the rest stays silent from the fill.
    if (count <= 0) return;
    // Mono goes to both sides.
    for (long i = 0; i < count; ++i) out[i] = {channels[0][i], channels[isStereo ? 1 : 0][i]};
    out = out.subspan(count);
  }
}

}  // namespace pallidora
