/*
 * Listens to the audio manager while the map is running: which background layers sound, which
 * effects play and whether they loop. LayersHeard reduces the background sources to the numbers of
 * the audible ones. Time is advanced in small steps so that fades can be caught halfway.
 */
#include "engine/widgets/canvas.h"
#include "map/audio/audio_manager.h"
#include "map/tiles/tile_view.h"
#include "support/map_test.h"
#include "ui/framework/text_pop_up.h"

namespace pallidora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AudioTest : public MapTest {
 protected:
  static AudioManager& Audio() { return *AudioManager::Instance(); }
  // Numbers the sources from 1 and counts one only if it plays with a volume above zero, so a
  // fully faded layer is left out.
  static std::vector<int> LayersHeard() {
    std::vector<int> layers;
    for (int layer = 1; const AudioSource& source : Audio().BackgroundSources) {
      if (source.IsPlaying() && source.volume > 0) layers.push_back(layer);
      ++layer;
    }
    return layers;
  }
};

TEST_F(AudioTest, TheMusicFollowsTheWaterUnderTheCamera) {
  Player::Instance()->setPauseUpdate(true);
  for (const auto& [rank, layer] : {std::pair{4, 1}, {5, 2}, {10, 3}, {11, 4}, {14, 5}, {15, 6}, {20, 7}, {21, 8}}) {
    Meadow()._CurrentWaterRank = rank;
    // Long enough for the fade to end, so a single layer is left.
    game.RunFor(2.8f, 0.1f);
    EXPECT_THAT(LayersHeard(), ElementsAre(layer));
  }
  game.LookAt({26, 1});
  game.RunFor(1.3f, 0.1f);
  // After 1.3 seconds the old layer 8 and the new layer 1 overlap; at 2.8 seconds layer 1 is
  // alone.
  EXPECT_THAT(LayersHeard(), ElementsAre(1, 8));
  game.RunFor(1.5f, 0.1f);
  EXPECT_THAT(LayersHeard(), ElementsAre(1));
  EXPECT_FLOAT_EQ(Audio().BackgroundSources[0].volume, 0.4f);
}

TEST_F(AudioTest, EachSettingSilencesItsOwnSoundsAlsoAfterARestart) {
  ShowMessage("Made after the start");
  game.Tap("yesButton");
  EXPECT_TRUE(Audio().ButtonSoundSource.IsPlaying());

  Player::Data().isSEOn = false;
  game.Restart();
  ShowMessage("Hush");
  game.Tap("yesButton");
  Audio().PlayRainSoundEffect();
  EXPECT_FALSE(Audio().ButtonSoundSource.IsPlaying() || Audio().LongEffectSoundSource.IsPlaying());
  EXPECT_THAT(LayersHeard(), ElementsAre(1));

  Player::Data().isMusicOn = false;
  game.Restart();
  EXPECT_THAT(LayersHeard(), IsEmpty());
}

TEST_F(AudioTest, RainLoopsWhileItIsRenewedAndNothingElseLoopsInItsPlace) {
  const AudioSource& source = Audio().LongEffectSoundSource;
  // The second shower comes before the first runs out and keeps the sound going.
  for (int shower = 0; shower < 2; ++shower) {
    TileView::Of(Meadow()).PlayRainAnimation();
    game.RunFor(2.5f, 0.1f);
    EXPECT_TRUE(source.IsPlaying() && source.loop);
  }
  game.RunFor(4, 0.1f);
  EXPECT_FALSE(source.IsPlaying());

  Audio().PlayRainSoundEffect();
  Audio().PlayWindmillSoundEffect();
  // Both effects share one source. The second rain call must neither replace the windmill's clip
  // nor make it loop.
  Audio().PlayRainSoundEffect();
  EXPECT_EQ(source.Clip(), "effects/windmill");
  EXPECT_FALSE(source.loop);
}

}  // namespace
}  // namespace pallidora
