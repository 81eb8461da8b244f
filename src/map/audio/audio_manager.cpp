/*
 * Bind makes one music source per layer and reads the names of the effect clips, and OnCreate
 * starts the music, so Bind has to come first. Start ties the buttons and the rain on the tiles to
 * their sounds. From then on Update runs three timers: for the rain, the fade and the look for a
 * new layer. SetMixerGroupLayer begins a fade by setting CurrentLayer and FadeTimer, and CrossFade
 * carries it out frame by frame.
 */
#include "map/audio/audio_manager.h"

#include "core/player/player.h"
#include "engine/templates/template_binder.h"
#include "engine/widgets/canvas.h"
#include "map/map_tools.h"
#include "map/tiles/tile_view.h"

namespace pallidora {
namespace {

constexpr float kRainSeconds = 3;
constexpr float kSecondsBetweenLayerChecks = 1;
// A layer counts from its own rank up to the next. At rank 12 the entries 0, 5, 7 and 11 are
// reached, so LayerInView gives 4; with no tile the rank is 0 and the layer 1.
constexpr int kLowestRankOfLayer[] = {0, 5, 7, 11, 13, 15, 17, 21};

int LayerInView() {
  const TileCell centre = CameraCentreTile();
  const TileGround* tile = Player::Instance()->GetTileByCoordinate(centre.column, centre.row);
  const int rank = tile ? std::max(tile->_CurrentWaterRank, 0) : 0;
  return static_cast<int>(std::ranges::count_if(kLowestRankOfLayer, [&](int lowest) { return lowest <= rank; }));
}

}  // namespace

PALLIDORA_COMPONENT(AudioManager);

void AudioManager::Bind(TemplateBinder& bind) {
  std::vector<std::string> layers;
  bind.Required("music", layers);
  for (const std::string& layer : layers) BackgroundSources.emplace_back(layer);

  bind.Required("button", ButtonSound);
  bind.Required("rain", RainSound);
  bind.Required("human-drop", HumanDrop);
  bind.Required("meteor", MeteorSound);
  bind.Required("camera", CameraSound);
  bind.Required("plant", PlantSound);
  bind.Required("ship", ShipSound);
  bind.Required("windmill", WindmillSound);
  bind.Required("windmill-level-up", WindmillLevelUpSound);
  bind.Required("purchase", PurchaseSound);
  bind.Required("animal", AnimalSound);
  bind.Required("ape", ApeSound);
}

void AudioManager::OnCreate() {
  for (int layer = 1; AudioSource & source : BackgroundSources) {
    source.volume = layer++ == CurrentLayer ? MaxVolume : 0;
    source.loop = true;
    source.Play();
  }
  // Nothing is heard until the player's setting is known: from the save, or as a new game begins.
  musicManagement(false);
  const auto followSetting = [this](auto...) { musicManagement(Player::Data().isMusicOn); };
  Player::Instance()->RecordLoaded.Connect(this, followSetting);
  GameController::Instance()->GameStateChanged.Connect(this, followSetting);
}

void AudioManager::Start() {
  Canvas::Main().ButtonClicked.Connect(this, &AudioManager::PlayButtonSoundEffect);
  for (const TileGround* tile : Player::Instance()->GetAllTileGround()) {
    TileView::Of(*tile).RainFell.Connect(this, &AudioManager::PlayRainSoundEffect);
  }
}

void AudioManager::Update() {
  if (rainingTimer > 0 && (rainingTimer -= FrameTime()) <= 0) LongEffectSoundSource.loop = false;
  if (FadeTimer > 0) CrossFade();
  if ((LayerDetectTimer += FrameTime()) > kSecondsBetweenLayerChecks) {
    LayerDetectTimer = 0;
    SetMixerGroupLayer(LayerInView());
  }
}

// No layer is moved against its ramp, so a fade that interrupts another makes no jump.
void AudioManager::CrossFade() {
  // Halfway, at 0.75 of 1.5 seconds, `falling` is 0.2: the current layer has risen to at least 0.2
  // and the others are at most 0.2. A layer caught at 0.3 by a new fade stays there until
  // `falling` drops below 0.3.
  FadeTimer = std::max(FadeTimer - FrameTime(), 0.f);
  const float falling = FadeTimer / TotalFadeTime * MaxVolume;
  for (int layer = 1; AudioSource & source : BackgroundSources) {
    source.volume =
        layer++ == CurrentLayer ? std::max(source.volume, MaxVolume - falling) : std::min(source.volume, falling);
  }
}

void AudioManager::SetMixerGroupLayer(int layer) {
  // Asking again for the current layer, as Update does about once a second, must not restart the
  // fade. A layer beyond the bound sources is ignored, and the one before it plays on.
  if (layer < 0 || layer > std::ssize(BackgroundSources) || layer == CurrentLayer) return;
  CurrentLayer = layer;
  FadeTimer = TotalFadeTime;
}

void AudioManager::musicManagement(bool isOpen) {
  for (AudioSource& source : BackgroundSources) source.enabled = isOpen;
}

void AudioManager::PlayRainSoundEffect() {
  if (!Player::Data().isSEOn) return;
  // Set before the check for a playing clip, so that more rain prolongs the rain already heard.
  rainingTimer = kRainSeconds;
  if (LongEffectSoundSource.IsPlaying()) return;
  Play(LongEffectSoundSource, RainSound);
  // This has to follow Play, which clears the loop.
  LongEffectSoundSource.loop = true;
}

void AudioManager::Play(AudioSource& source, const std::string& clip) {
  if (!Player::Data().isSEOn) return;
  source.loop = false;  // What cuts off the rain is not to repeat in its place.
  source.SetClip(clip);
  source.Play();
}

}  // namespace pallidora
