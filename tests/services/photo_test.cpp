/*
 * Follows a photo from the camera through its file to the encyclopaedia, the album and the share
 * sheet. AimAt chooses the creature, Shoot waits for the finished picture, and closing the camera
 * files it under that creature. AddPhotos skips the camera and fills the album directly. A
 * creature's record holds the list of photo numbers and the cover, while the pictures lie in
 * numbered files, so the tests compare both sides after quits, failed writes, deletions and
 * damage.
 */
#include "core/player/player.h"
#include "engine/base/files.h"
#include "engine/graphics/sprite_image.h"
#include "engine/widgets/image.h"
#include "services/photo/photo_files.h"
#include "services/photo/photo_share.h"
#include "services/photo/ui_camera_layout_controllr.h"
#include "support/game_test.h"
#include "support/pixel_matchers.h"
#include "ui/framework/ui_manager.h"
#include "ui/screens/encyclopaedia/ui_illustration.h"

namespace pallidora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kHedgehog = 1;
constexpr int kRabbit = 2;

class PhotoTest : public GameTest {
 protected:
  void SetUp() override { game.StartPlaying(); }

  static MonsterIllustrationData& Hedgehog() { return Player::Instance()->IllustrationOf(kHedgehog); }
  static int Shares() { return Player::Data().AchievementCounter(AchievementCounter::Anchorperson); }

  static void AimAt(int species) {
    // The scene's root owns the view, so the pointer given to the camera stays valid after this
    // method returns.
    SceneObject& view = Scene::Current().Root().CreateChild("view");
    view.SetPosition(Vec2{15, 10});
    UI().Find<UICameraLayoutControllr>(UITAG::CameraLayout)
        ->SetTarget(&view, MonsterData::CreateWithID(species, nullptr), true);
  }

  void Shoot() {
    game.Tap("SnapshotButton");
    // The shot takes some frames to finish, so the game runs until the panel with the result
    // appears.
    game.RunUntil([&] { return game.IsShown("SharePanel"); });
  }

  void OpenAlbum() {
    UI().Open(UITAG::IllustrationPanel);
    game.Tap("species1");
    game.Tap("AlbumButton");
    game.Settle();
  }

  static void AddPhotos(std::initializer_list<Pixel> colours) {
    Hedgehog().SetCurrentSkinState(0, MonsterState::Discover);
    // Photos are numbered from 0 in the order of the colours. JPEG is lossy, which is why later
    // checks ask whether a pixel looks like the colour, not whether it equals it.
    for (const Pixel colour : colours) AddPhoto(Hedgehog(), Bitmap(16, 16, colour).EncodeJpeg());
  }

  // Older files stay readable, but nothing new can be written, even by the administrator.
  static void JamWrites(const std::filesystem::path& file) {
    // A folder now holds the name of the .part file, so no file can be opened there. The x inside
    // keeps a plain remove from clearing it away.
    std::filesystem::create_directories(file.string() + ".part/x");
  }
};

TEST_F(PhotoTest, ThePhotoIsTheMiddleSquareOfAnyScreen) {
  for (const auto& [screen, side] : {std::pair{Vec2{2000, 750}, 650}, {Vec2{1440, 1440}, 701}}) {
    game.Resize(screen);
    UI().Open(UITAG::CameraLayout);
    Shoot();
    game.Tap("closeButton");
    // Nobody was aimed at, so the photo goes to the loose file and not into a creature's album.
    EXPECT_EQ(ReadPhoto(LoosePhotoFile()).value().Size(), (PixelSize{side, side}));
  }
}

TEST_F(PhotoTest, ADiscoveryIsPhotographedSignedAndFoundInTheEncyclopaedia) {
  Hedgehog().SetCurrentSkinState(0, MonsterState::Discover);
  UICameraLayoutControllr& photoMode = UI().Open<UICameraLayoutControllr>(UITAG::CameraLayout);
  AimAt(kHedgehog);
  // The countdown takes the shot without a tap on the button; six seconds leave time for it and
  // for the signature.
  photoMode.SetSnapCountdown(0.5f);
  game.RunFor(6);
  EXPECT_EQ(game.TextOf("signature"), "New! Hedgehog\n      26/12/2026");
  EXPECT_EQ(Player::Data().AchievementCounter(AchievementCounter::Photographer), 1);

  game.Tap("IGButton");
  game.Tap("IllustrationButton");
  EXPECT_EQ(game.platform.share.images.size(), 1u);
  EXPECT_EQ(game.TextOf("infoPanel/Name"), "Hedgehog");
  // The picture is visible in the encyclopaedia, so going there from the camera has already stored
  // the photo.
  EXPECT_TRUE(game.IsShown("Picture"));
}

TEST_F(PhotoTest, ClosingStoresTheLastShotOnceAndUnderWhoeverIsInIt) {
  UI().Open(UITAG::CameraLayout);
  AimAt(kHedgehog);
  Shoot();
  game.RunFor(4);
  // Without the discovery state set in the test above, the signature lacks its "New!".
  EXPECT_EQ(game.TextOf("signature"), "Hedgehog\n      26/12/2026");
  game.Tap("RetakeButton");
  // The camera now points at the rabbit, but the last shot still shows the hedgehog and must be
  // filed under it.
  AimAt(kRabbit);
  game.Tap("closeButton");
  EXPECT_THAT(Hedgehog().fileList, ElementsAre("0"));
  EXPECT_THAT(Player::Instance()->IllustrationOf(kRabbit).fileList, IsEmpty());

  UI().Open(UITAG::CameraLayout);
  AimAt(kHedgehog);
  game.Tap("closeButton");
  // Opening and closing without a shot stores nothing: photo 0 exists from before, and 1 is still
  // the first free number.
  EXPECT_EQ(FirstFreePhotoNumber(kHedgehog), 1);
}

TEST_F(PhotoTest, APhotoOnScreenOutlivesAQuitAndAKillInTheBackgroundAndIsStoredOnce) {
  struct Ending {
    const char* name;
    std::function<void(GameHarness&)> end;
  };
  for (const Ending& ending : {Ending{"quit", [](GameHarness& game) { game.Restart(); }},
                               {"killed in the background", [](GameHarness& game) {
                                  // One frame in the background has to be enough to store the
                                  // photo, as the restart that follows saves nothing.
                                  game.Frame({.inBackground = true});
                                  game.Restart();  // no save is made on the way out of the background
                                }}}) {
    SCOPED_TRACE(ending.name);
    const std::size_t before = Hedgehog().fileList.size();
    UI().Open(UITAG::CameraLayout);
    AimAt(kHedgehog);
    Shoot();
    ending.end(game);
    EXPECT_EQ(Hedgehog().fileList.size(), before + 1);
    // The newest photo becomes the cover. After the first ending number 1 is free and the cover is
    // 0; after the second they are 2 and 1.
    EXPECT_EQ(Hedgehog().coverIndex, FirstFreePhotoNumber(kHedgehog) - 1);
    EXPECT_TRUE(ReadPhoto(PhotoFile(kHedgehog, Hedgehog().coverIndex)).has_value());
  }

  UI().Open(UITAG::CameraLayout);
  Shoot();
  game.Minimise(std::chrono::minutes(5));
  EXPECT_TRUE(ReadPhoto(LoosePhotoFile()).has_value()) << "a photo of nobody is kept too";
  // With the file removed by hand, a second store on closing would show up as a new file.
  std::filesystem::remove(LoosePhotoFile());
  game.Tap("closeButton");
  EXPECT_FALSE(std::filesystem::exists(LoosePhotoFile())) << "closing stored it again";

  UI().Open(UITAG::CameraLayout);
  AimAt(kHedgehog);
  Shoot();
  game.Minimise(std::chrono::minutes(5));
  game.Tap("closeButton");
  // The loop stored photos 0 and 1, and going to the background stored 2. Closing adds no fourth,
  // so 3 is free.
  EXPECT_EQ(FirstFreePhotoNumber(kHedgehog), 3);
  EXPECT_THAT(Hedgehog().fileList, ElementsAre("0", "1", "2"));
}

TEST_F(PhotoTest, WhatWasNotWrittenIsNeitherListedNorShared) {
  AddPhotos({kRedPixel});
  // Good pictures already lie at both paths. If a failed write went unnoticed, the old picture
  // would be shared in place of the new one.
  for (const auto& file : {PhotoFolder() / "shareTemp.png", LoosePhotoFile()}) {
    ASSERT_TRUE(WritePhoto(file, RedOverBlue(4).EncodePng()));
    JamWrites(file);
  }
  // Photo 0 exists, so the next shot would become number 1, and that is the file that cannot be
  // written.
  JamWrites(PhotoFile(kHedgehog, 1));

  UI().Open(UITAG::CameraLayout);
  AimAt(kHedgehog);
  Shoot();
  game.Tap("IGButton");
  game.Tap("IllustrationButton");
  game.Tap("groupPhoto");
  game.Tap("AlbumButton");
  game.Tap("photo0");
  game.Tap("share");
  game.Settle();

  EXPECT_THAT(game.platform.share.images, IsEmpty());
  EXPECT_EQ(Shares(), 0);
  EXPECT_THAT(Hedgehog().fileList, ElementsAre("0"));
  EXPECT_EQ(Hedgehog().coverIndex, 0);
}

TEST_F(PhotoTest, TheAlbumChangesTheCoverSharesFramedAndDeletes) {
  AddPhotos({kRedPixel, kGreenPixel, kBluePixel, kBlackPixel});
  OpenAlbum();
  // Sharing is offered once a photo has been chosen.
  EXPECT_FALSE(game.IsShown("share"));
  EXPECT_TRUE(game.IsShown("photo2/pic"));
  EXPECT_FALSE(game.IsShown("photo3/pic")) << "its page is not in view";

  game.Tap("photo0");
  game.Tap("setCover");
  EXPECT_TRUE(game.IsShown("photo0/pin"));
  EXPECT_FALSE(game.IsShown("photo3/pin"));
  // The cover cannot be deleted, so its delete button is gone; photo1 is chosen further down for
  // that.
  EXPECT_FALSE(game.IsShown("delete"));

  game.Tap("share");
  // The tap does not share at once; the picture is handed over during the next frame.
  game.Frame();
  ASSERT_EQ(game.platform.share.images.size(), 1u);
  EXPECT_EQ(game.platform.share.images[0].title, "#Tessivane");
  const Bitmap framed = ReadPhoto(game.platform.share.images[0].file).value();
  EXPECT_EQ(framed.Size(), (PixelSize{800, 1000}));
  EXPECT_THAT(framed.At(400, 400), LooksLike(kRedPixel));
  EXPECT_EQ(Shares(), 1);

  game.Tap("photo1");
  game.Tap("delete");
  game.Settle();
  // With photo1 gone, 0, 2 and 3 remain, and photo3 moves up into the page in view.
  EXPECT_TRUE(game.IsShown("photo3/pic"));
  // The number of the deleted photo is free again, though 2 and 3 are still taken.
  EXPECT_EQ(FirstFreePhotoNumber(kHedgehog), 1);

  game.Tap("Album/close");
  EXPECT_EQ(UI().CurrentOpenedNormalUI, UITAG::IllustrationPanel);
  game.Tap("species1");
  // The encyclopaedia shows the cover, and red is the colour of photo 0.
  EXPECT_THAT(game.Find("Picture")->Get<Image>().GetSprite()->image->ReadLevel(0).At(8, 8), LooksLike(kRedPixel));
  game.Restart();
  EXPECT_EQ(Hedgehog().coverIndex, 0);
  EXPECT_THAT(Hedgehog().fileList, ElementsAre("0", "2", "3"));
}

TEST_F(PhotoTest, AMissingOrDamagedPhotoShowsAnEmptyPictureAndIsNotShared) {
  AddPhotos({kRedPixel, kGreenPixel, kBluePixel});
  std::filesystem::remove(PhotoFile(kHedgehog, 1));
  ASSERT_TRUE(WriteFileAtomically(PhotoFile(kHedgehog, 2), "not a picture"));

  UI().Open<UIIllustration>(UITAG::IllustrationPanel).SelectTarget(kHedgehog);
  EXPECT_TRUE(game.IsShown("PicturePanel"));
  // Photo 0 is intact, yet no picture is shown: another photo does not stand in for a cover that
  // cannot be read.
  EXPECT_FALSE(game.IsShown("Picture"));
  OpenAlbum();
  EXPECT_TRUE(game.IsShown("photo0/pic"));
  for (const std::string photo : {"photo1", "photo2"}) {
    EXPECT_FALSE(game.IsShown(photo + "/pic"));
    game.Tap(photo);
    game.Tap("share");
  }
  game.Frame();
  EXPECT_THAT(game.platform.share.images, IsEmpty());
}

TEST_F(PhotoTest, OnlyPlainNumbersAreListedAndWithoutAListTheFilesCountUpToTheFirstGap) {
  AddPhotos({kRedPixel, kRedPixel, kRedPixel, kRedPixel});
  // Photo 2 exists at this point, so " 2" and "+2" are refused for their spelling, not for want of
  // a file. The long number does not fit a 32-bit int, and the listed order, 3 before 0, is kept.
  Hedgehog().fileList = {"3", "../../prefs", "-1", "", "1/..", " 2", "+2", "99999999999999", "0"};
  EXPECT_THAT(PhotoNumbersOf(Hedgehog()), ElementsAre(3, 0));

  Hedgehog().fileList.clear();
  std::filesystem::remove(PhotoFile(kHedgehog, 2));
  // File 3 is still there, but counting stops at the missing 2.
  EXPECT_THAT(PhotoNumbersOf(Hedgehog()), ElementsAre(0, 1));
}

TEST(FramePhotoTest, ThePhotoSitsAboveTheMiddleAndShowsThroughByTheFramesAlpha) {
  constexpr Pixel kHalfBlue{0, 0, 255, 128};
  const Bitmap framed = FramePhoto(Bitmap(800, 1000, kHalfBlue), Bitmap(10, 10, kRedPixel));
  // These are opposite corners of the photo, which is enlarged to 750 by 750 with 25 pixels free
  // on both sides, 73 above and 177 below. The frame's alpha of 128 lets about half of the red
  // through: 255 * 127 / 255 = 127, and the alpha becomes 128 * 128 / 255 + 127, about 191.
  for (const auto& [x, y] : {std::pair{25, 73}, {774, 822}}) {
    EXPECT_THAT(framed.At(x, y), LooksLike(Pixel{127, 0, 128, 191}));
  }
  // One pixel beyond each of the four edges the frame must be untouched, alpha included, hence the
  // exact comparison.
  for (const auto& [x, y] : {std::pair{24, 73}, {25, 72}, {775, 822}, {774, 823}})
    EXPECT_EQ(framed.At(x, y), kHalfBlue);
}

}  // namespace
}  // namespace pallidora
