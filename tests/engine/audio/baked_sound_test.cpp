/*
 * Measures the decoded sound files and holds them to limits for loudness, length and clean seams.
 * Decode loads a whole clip, and the helpers turn stretches of it into decibels, where 0 is full
 * amplitude. Music is checked as eight layers that must match, effects as short sounds that fade
 * to nothing, and rain and ambience as quiet loops. ExpectSeamless serves both the music and the
 * quiet loops.
 */
#include <gmock/gmock.h>

#include "engine/audio/ogg_stream.h"
#include "engine/base/files.h"

namespace pallidora {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;
using Frames = std::span<const AudioFrame>;

// Counts audio frames, so multiplying by it turns milliseconds into a number of frames.
constexpr size_t kMillisecond = kAudioRate / 1000;

std::vector<AudioFrame> Decode(const std::string& clip) {
  OggStream stream(BakedFolder() / "audio" / (clip + ".ogg"));
  std::vector<AudioFrame> frames(stream.Length());
  stream.Read(0, frames);
  return frames;
}

double PeakDb(Frames frames) {
  float peak = 0;
  for (const AudioFrame& frame : frames) peak = std::max({peak, std::abs(frame.left), std::abs(frame.right)});
  // Pure silence gives minus infinity, which still passes an upper limit.
  return 20 * std::log10(peak);
}

double LevelDb(Frames frames) {
  double energy = 0;
  for (const AudioFrame& frame : frames) energy += frame.left * frame.left + frame.right * frame.right;
  // The average power over both channels. A steady amplitude of 0.1 gives 0.01, or -20 dB. An
  // empty stretch would divide zero by zero.
  return 10 * std::log10(energy / (2 * frames.size()));
}

// The quietest and the loudest stretch of the given length.
std::ranges::minmax_result<double> LevelRange(Frames frames, size_t window) {
  std::vector<double> levels;
  // Windows overlap by half, so a short dip or burst is not split between two of them. The clip
  // must last at least one window, as minmax needs a value, and a tail shorter than half a window
  // is not measured.
  for (size_t at = 0; at + window <= frames.size(); at += window / 2) {
    levels.push_back(LevelDb(frames.subspan(at, window)));
  }
  return std::ranges::minmax(levels);
}

float Step(AudioFrame from, AudioFrame to) {
  return std::max(std::abs(to.left - from.left), std::abs(to.right - from.right));
}

// A click is a step larger than any nearby; a gap is an edge much quieter than the sound leading up to it.
void ExpectSeamless(Frames loop) {
  const Frames end = loop.last(100 * kMillisecond), start = loop.first(100 * kMillisecond);
  float largestStep = 0;
  for (const Frames side : {end, start}) {
    for (size_t i = 1; i < side.size(); ++i) largestStep = std::max(largestStep, Step(side[i - 1], side[i]));
  }
  // The jump from the last frame back to the first may be no larger than the steps found around
  // it.
  EXPECT_LE(Step(end.back(), start.front()), largestStep);
  // Six decibels are about half the amplitude. Both edges are held against the level of the
  // ending, so a loop that starts too softly fails as well.
  EXPECT_GT(LevelDb(end.last(10 * kMillisecond)), LevelDb(end) - 6);
  EXPECT_GT(LevelDb(start.first(10 * kMillisecond)), LevelDb(end) - 6);
}

TEST(BakedSound, TheMusicLayersMatchAndLoop) {
  std::vector<size_t> lengths;
  for (int layer = 1; layer <= 8; ++layer) {
    SCOPED_TRACE(layer);
    const auto frames = Decode(fmt::format("music/layer_{}", layer));
    lengths.push_back(frames.size());
    EXPECT_LT(PeakDb(frames), -1);
    EXPECT_THAT(LevelDb(frames), AllOf(Ge(-26), Le(-21)));
    EXPECT_GT(LevelRange(frames, kAudioRate).min, -40) << "the score has a hole, or ends early";
    ExpectSeamless(frames);
  }
  // Layers of different lengths would drift apart as they loop, so every length must equal the
  // first, and that must be at least a minute.
  EXPECT_THAT(lengths, testing::Each(AllOf(lengths.front(), Ge(60u * kAudioRate))));
}

TEST(BakedSound, EffectsAreLevelAndEndInSilence) {
  for (const std::string name : {"animal", "ape", "button", "camera", "human_drop", "meteor", "plant", "purchase",
                                 "ship", "windmill", "windmill_level_up"}) {
    SCOPED_TRACE(name);
    const auto frames = Decode("effects/" + name);
    EXPECT_LT(PeakDb(frames), -3);
    // Judges the loudest tenth of a second, so silence around a short effect does not lower the
    // result.
    EXPECT_THAT(LevelRange(frames, 100 * kMillisecond).max, AllOf(Ge(-28), Le(-16)));
    // The last millisecond must stay below a thousandth of full amplitude, so the sound does not
    // break off with a click.
    EXPECT_LT(PeakDb(Frames(frames).last(kMillisecond)), -60);
  }
}

TEST(BakedSound, RainAndAmbienceAreQuietLoops) {
  for (const char* clip : {"effects/rain", "ambience/tourists", "ambience/hotel"}) {
    SCOPED_TRACE(clip);
    const auto frames = Decode(clip);
    EXPECT_LT(PeakDb(frames), -6);
    EXPECT_THAT(LevelDb(frames), AllOf(Ge(-42), Le(-28)));
    ExpectSeamless(frames);
  }
}

}  // namespace
}  // namespace pallidora
