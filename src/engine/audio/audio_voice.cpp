/*
 * Adds a voice's stream to the mix with a gliding gain, or merely moves its position on while it
 * is silent.
 */
#include "engine/audio/audio_voice.h"

#include <algorithm>
#include <array>

namespace pallidora {
namespace {

constexpr std::int64_t kDecodeFrames = 256;
constexpr float kEndFadeFrames = 0.5f * kAudioRate;

}  // namespace

void AudioVoice::MixInto(std::span<AudioFrame> mix) {
  float goal = targetGain;
  if (stream && fadesAtEnd && !loop) {
    // Counted from the end of this buffer, where the goal is reached: with 11025 of the 22050 fade
    // frames left, the goal is half.
    const auto framesLeft = static_cast<float>(stream->Length() - position - std::ssize(mix));
    goal *= std::clamp(framesLeft / kEndFadeFrames, 0.0f, 1.0f);
  }
  if (gain == 0 && goal == 0) return Skip(std::ssize(mix));

  const float step = (goal - gain) / static_cast<float>(mix.size());
  std::array<AudioFrame, kDecodeFrames> decoded;
  while (stream && !mix.empty()) {
    const std::int64_t count = std::min({kDecodeFrames, std::ssize(mix), stream->Length() - position});
    stream->Read(position, std::span(decoded).first(count));
    for (std::int64_t i = 0; i < count; ++i) {
      gain += step;
      mix[i].left += decoded[i].left * gain;
      mix[i].right += decoded[i].right * gain;
    }
    mix = mix.subspan(count);
    // Wraps a loop, which then goes on within the same buffer, or drops a finished stream, which
    // ends the while.
    Skip(count);
  }
  // Rounding in the steps could miss 0, which UpdateVoice tests for exactly.
  gain = goal;
}

void AudioVoice::Skip(std::int64_t frames) {
  if (!stream) return;
  position += frames;
  if (loop) {
    position %= stream->Length();
  } else if (position >= stream->Length()) {
    stream.reset();
  }
}

}  // namespace pallidora
