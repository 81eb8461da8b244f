/*
 * Plays sources through the mixer and compares the sound, frame by frame, with the same clip
 * decoded directly. Most cases use a silent output and pull buffers themselves, so positions are
 * exact and no time passes. Hear alternates Update and Mix, and ExpectClip checks the last buffer
 * against the frame number where it should begin. The final case opens a real device and waits for
 * it.
 */
#include "engine/audio/audio_mixer.h"

#include <gmock/gmock.h>

#include <thread>

#include "engine/audio/audio_source.h"
#include "engine/base/files.h"
#include "engine/base/log.h"

namespace pallidora {
namespace {

constexpr int kBufferFrames = 1000;  // divides no clip, so seams fall inside a buffer

// The test stands in for the device: it asks for the sound itself.
class AudioMixerTest : public testing::Test {
 protected:
  // The same buffer is filled again and again, so the caller gets only the last one. After 50
  // buffers that is the sound from frame 49,000 on.
  std::vector<AudioFrame> Hear(int buffers = 1) {
    std::vector<AudioFrame> buffer(kBufferFrames);
    for (int i = 0; i < buffers; ++i) {
      mixer.Update(0);
      mixer.Mix(buffer);
    }
    return buffer;
  }

  // Compares with a decoder that has read the clip straight through, round and round.
  static void ExpectClip(const std::vector<AudioFrame>& heard, const std::string& clip, int first, float volume) {
    OggStream stream(BakedFolder() / "audio" / (clip + ".ogg"));
    // Reads no further than the comparison needs. If the clip is shorter, it is read whole and the
    // index below wraps round to its start.
    std::vector<AudioFrame> frames(std::min<std::int64_t>(stream.Length(), first + kBufferFrames));
    stream.Read(0, frames);
    for (int i = 0; i < kBufferFrames; ++i) {
      ASSERT_NEAR(heard[i].right, frames[(first + i) % frames.size()].right * volume, 1e-6) << "frame " << i;
    }
  }

  AudioMixer mixer{BakedFolder() / "audio", AudioOutput::Silent};
};

TEST_F(AudioMixerTest, MutedAndDisabledLayersStayInStepToTheSample) {
  AudioSource first("music/layer_1"), second("music/layer_2");
  second.volume = 0;
  first.Play();
  second.Play();
  Hear(50);
  first.enabled = false;
  second.volume = 0.4f;
  // The layer was silent for its first 50 buffers but kept moving, so its 100th buffer starts at
  // frame 99,000 and not at 49,000.
  ExpectClip(Hear(50), "music/layer_2", 99 * kBufferFrames, 0.4f);
  EXPECT_FALSE(first.IsPlaying());

  first.enabled = true;
  second.Stop();
  // Likewise the disabled layer comes back at frame 149,000, as if it had played on.
  ExpectClip(Hear(50), "music/layer_1", 149 * kBufferFrames, 1);
}

TEST_F(AudioMixerTest, ALoopWrapsWithoutAGapAndFadesOutOnceReleased) {
  constexpr int kBuffersPerLoop = 3 * kAudioRate / kBufferFrames;
  AudioSource rain("effects/rain");
  rain.Play();
  // Set after Play, so the loop flag must also work on a sound already under way.
  rain.loop = true;
  // The extra buffer goes past the length of one round, so the comparison covers the sound after
  // the wrap.
  ExpectClip(Hear(kBuffersPerLoop + 1), "effects/rain", kBuffersPerLoop * kBufferFrames, 1);

  rain.loop = false;
  // The released loop plays its current round to the end and is nearly silent there, but it still
  // counts as playing until the clip runs out.
  EXPECT_NEAR(Hear(kBuffersPerLoop - 1).back().left, 0, 0.005);
  EXPECT_TRUE(rain.IsPlaying());
  Hear(2);
  EXPECT_FALSE(rain.IsPlaying());
}

TEST_F(AudioMixerTest, PlayCutsOffWhatWasPlaying) {
  AudioSource source("effects/ship");
  source.Play();
  Hear(10);
  source.SetClip("effects/plant");
  source.Play();
  ExpectClip(Hear(), "effects/plant", 0, 1);
}

TEST_F(AudioMixerTest, WithoutADeviceClipsLastAsLongByFrameTime) {
  AudioSource source("effects/windmill");
  source.Play();
  int frames = 0;
  // Nothing asks for sound here, so the time given to Update alone carries the clip forward. The
  // cap of 1,000 keeps a clip that never ends from hanging the test.
  for (; source.IsPlaying() && frames < 1000; ++frames) mixer.Update(1 / 60.f);
  EXPECT_NEAR(frames, 60, 1);
}

TEST_F(AudioMixerTest, AMissingClipIsLoggedOnceAndDoesNotPlay) {
  const LogRecorder log;
  AudioSource source("effects/missing");
  source.Play();
  source.Play();
  EXPECT_FALSE(source.IsPlaying());
  // Play was called twice, but the log holds a single line.
  EXPECT_THAT(log.lines, testing::ElementsAre(testing::HasSubstr("missing.ogg")));
}

TEST(AudioDevice, PlaysAClipThroughAfterAPause) {
  AudioMixer mixer(BakedFolder() / "audio");
  ASSERT_TRUE(mixer.HasDevice());
  mixer.SetPaused(true);
  mixer.SetPaused(false);
  AudioSource source("effects/button");
  source.Play();
  // Waits at least a minute, 6,000 times 10 ms, before giving up on a device that does not finish
  // the clip.
  for (int wait = 0; source.IsPlaying() && wait < 6000; ++wait) {
    mixer.Update(0);
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_FALSE(source.IsPlaying());
}

}  // namespace
}  // namespace pallidora
