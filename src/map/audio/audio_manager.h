#pragma once

#include <deque>
#include <string>

#include "engine/audio/audio_source.h"
#include "foundation/singleton.h"

namespace pallidora {

// Plays the music and the effects. All layers of the music run in step, and the water of the land in the middle of the
// screen decides which one is heard. An effect cuts off the one before it on its source.
class AudioManager final : public Singleton<AudioManager> {
 public:
  void PlayHumanDropSoundEffect() { Play(EffectSoundSource, HumanDrop); }
  void PlayPlantSoundEffect() { Play(EffectSoundSource, PlantSound); }
  void PlayCameraSoundEffect() { Play(EffectSoundSource, CameraSound); }
  void PlayShipSoundEffect() { Play(EffectSoundSource, ShipSound); }
  void PlayWindmillLevelUpSoundEffect() { Play(EffectSoundSource, WindmillLevelUpSound); }
  void PlayPurchaseSoundEffect() { Play(EffectSoundSource, PurchaseSound); }
  void PlayAnimalSoundEffect() { Play(EffectSoundSource, AnimalSound); }
  void PlayApeSoundEffect() { Play(LongEffectSoundSource, ApeSound); }
  void PlayMeteorSoundEffect() { Play(LongEffectSoundSource, MeteorSound); }
  void PlayWindmillSoundEffect() { Play(LongEffectSoundSource, WindmillSound); }
  void PlayButtonSoundEffect() { Play(ButtonSoundSource, ButtonSound); }
  // Starts the rain unless a long effect is playing, and keeps it going for a while.
  void PlayRainSoundEffect();

  // Cross-fades to a layer, counted from 1.
  void SetMixerGroupLayer(int layer);
  void musicManagement(bool isOpen);

  void Bind(TemplateBinder& bind) override;

  std::deque<AudioSource> BackgroundSources;
  AudioSource EffectSoundSource, LongEffectSoundSource, ButtonSoundSource;

 private:
  static constexpr float MaxVolume = 0.4f;
  static constexpr float TotalFadeTime = 1.5f;

  void OnCreate() override;
  void Start() override;
  void Update() override;
  void CrossFade();
  static void Play(AudioSource& source, const std::string& clip);

  std::string ButtonSound, RainSound, HumanDrop, MeteorSound, CameraSound, PlantSound, ShipSound, WindmillSound,
      WindmillLevelUpSound, PurchaseSound, AnimalSound, ApeSound;
  int CurrentLayer = 1;
  float FadeTimer = 0;
  float LayerDetectTimer = 0;
  float rainingTimer = 0;
};

}  // namespace pallidora
