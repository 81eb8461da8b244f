/*
 * Stages the encyclopaedia, the album, the camera and several single panels. StartStaged comes
 * first in each, then any player data the screen needs, then the opening of the screen and the
 * taps that lead deeper. The encyclopaedia and album stagings share OpenEncyclopaedia, which
 * differs only in how many photos it adds.
 */
#include "core/player/player.h"
#include "services/photo/photo_files.h"
#include "support/game_harness.h"
#include "support/staging.h"
#include "ui/framework/ui_manager.h"
#include "ui/screens/encyclopaedia/ui_illustration.h"

namespace pallidora {
namespace {

constexpr int kHedgehog = 1;

// Leaves the first page with an icon of every kind.
void MeetCreatures() {
  Player& player = *Player::Instance();
  for (int id = 1; id <= 40; ++id) {
    // Skips 4, 9, 16, 21, 28, 33 and 40, so gaps stay between the discovered ones. The calls after
    // the loop overwrite 6 and 11, so they must follow it.
    if (id % 12 == 4 || id % 12 == 9) continue;
    player.IllustrationOf(id).SetCurrentSkinState(0, MonsterState::Discover);
  }
  player.IllustrationOf(6).SetCurrentSkinState(0, MonsterState::Appear);
  player.IllustrationOf(11).SetCurrentSkinState(0, MonsterState::Extinct);
  player.IllustrationOf(kHedgehog).SetCurrentSkinState(1, MonsterState::Appear);
  player.setPauseUpdate(true);
}

void OpenEncyclopaedia(GameHarness& game, int photos) {
  StartStaged(game);
  MeetCreatures();
  // Taken before the encyclopaedia opens, so the photos show what lies behind it.
  const Bitmap screen = game.Screenshot();
  const int side = screen.Height() / 2;
  for (int i = 0; i < photos; ++i) {
    // At a height of 720 the side is 360, and the squares start at x 180, 300 and 420, all at y
    // 180. Neighbours overlap by two thirds yet differ. The third ends at x 780, so the screen
    // must be at least that wide.
    AddPhoto(Player::Instance()->IllustrationOf(kHedgehog),
             screen.Cropped(side / 2 + i * side / 3, side / 2, side, side).EncodeJpeg());
  }
  // In play the photos are taken long before: a frame ends between them and the opening of the encyclopaedia.
  game.Frame({}, 0);
  UI().Open<UIIllustration>(UITAG::IllustrationPanel).SelectTarget(kHedgehog);
}

const Stagings kStagings{
    {"IllustrationPanel", [](GameHarness& game) { OpenEncyclopaedia(game, 1); }},
    {"IllustrationPanel-unknown",
     [](GameHarness& game) {
       StartStaged(game);
       UI().Open<UIIllustration>(UITAG::IllustrationPanel).SelectTarget(Species::Ape);
     }},
    {"IllustrationPanel-looks",
     [](GameHarness& game) {
       OpenEncyclopaedia(game, 0);
       game.Tap("looks");
     }},
    {"Album",
     [](GameHarness& game) {
       OpenEncyclopaedia(game, 3);
       game.Tap("AlbumButton");
       game.Tap("photo0");
     }},
    {"CameraLayout",
     [](GameHarness& game) {
       StartStaged(game);
       UI().Open(UITAG::CameraLayout);
     }},
    {"CameraLayout-photo",
     [](GameHarness& game) {
       StartStaged(game);
       UI().Open(UITAG::CameraLayout);
       game.Tap("SnapshotButton");
       game.RunFor(4, 0.1f);
     }},
    {"Achievement",
     [](GameHarness& game) {
       StartStaged(game);
       using enum AchievementCounter;
       // The counts are set before the panel opens. Historian gets a reward count without
       // progress.
       Player::Data().AchievementCounter(Biologist) = 33;
       Player::Data().AchievementRewardCounter(Biologist) = 2;
       Player::Data().AchievementCounter(Power_With_Love) = 81'234;
       Player::Data().AchievementRewardCounter(Power_With_Love) = 1;
       Player::Data().AchievementRewardCounter(Historian) = 1;
       UI().Open(UITAG::Achievement);
       game.RunFor(4, 0.11f);
     }},
    {"Ending",
     [](GameHarness& game) {
       StartStaged(game);
       UI().Open(UITAG::Ending);
     }},
    {"EnergyRewardsPopup",
     [](GameHarness& game) {
       StartStaged(game);
       UI().Open(UITAG::EnergyRewardsPopup);
     }},
    {"Rating",
     [](GameHarness& game) {
       StartStaged(game);
       UI().Open(UITAG::Rating);
     }},
};

}  // namespace
}  // namespace pallidora
