/*
 * Checks Bitmap's encoding, decoding, rescaling, cropping and compositing against pixel values
 * worked out by hand.
 */
#include "engine/graphics/bitmap.h"

#include "support/pixel_matchers.h"

namespace pallidora {
namespace {

TEST(BitmapTest, SurvivesPngExactlyAndJpegClosely) {
  Bitmap bitmap = RedOverBlue(33);
  const Bitmap fromJpeg = Bitmap::Decode(bitmap.EncodeJpeg()).value();
  EXPECT_EQ(fromJpeg.Size(), bitmap.Size());
  EXPECT_THAT(fromJpeg.At(5, 2), LooksLike(kRedPixel));
  EXPECT_THAT(fromJpeg.At(5, 30), LooksLike(kBluePixel));

  bitmap.At(1, 2) = {10, 20, 30, 40};
  EXPECT_EQ(Bitmap::Decode(bitmap.EncodePng()), bitmap);
}

TEST(BitmapTest, RefusesDataThatIsNoWholePicture) {
  const std::vector<std::uint8_t> png = RedOverBlue(32).EncodePng();
  const std::vector<std::uint8_t> jpeg = RedOverBlue(32).EncodeJpeg();
  EXPECT_FALSE(Bitmap::Decode({}));
  EXPECT_FALSE(Bitmap::Decode(std::span(png).subspan(1)));
  EXPECT_FALSE(Bitmap::Decode(std::span(png).first(png.size() / 2)));
  EXPECT_FALSE(Bitmap::Decode(std::span(jpeg).first(40)));
}

TEST(BitmapTest, RescalesBilinearlyWithoutTheColourOfTransparentPixels) {
  const Bitmap stretched = RedOverBlue(2).Rescaled(1, 4);
  EXPECT_EQ(stretched.At(0, 0), kRedPixel);
  // Row 1 of 4 is centred at 1.5 * 2 / 4 - 0.5 = 0.25 of the way from the red row to the blue one,
  // so it is 3/4 red and 1/4 blue: 191 and 64.
  EXPECT_EQ(stretched.At(0, 1), (Pixel{191, 0, 64, 255}));
  EXPECT_EQ(stretched.At(0, 3), kBluePixel);

  Bitmap halfClear(2, 1, {0, 255, 0, 0});
  halfClear.At(0, 0) = kRedPixel;
  // Colours count by their alpha, so the clear green pixel adds nothing to the colour and only
  // halves the alpha: 127.5, rounded to 128.
  EXPECT_EQ(halfClear.Rescaled(1, 1).At(0, 0), (Pixel{255, 0, 0, 128}));
}

TEST(BitmapTest, CropsAndCompositesAcrossItsEdges) {
  Bitmap cropped = RedOverBlue(4).Cropped(3, 1, 2, 2);
  EXPECT_EQ(cropped.At(0, 0), kRedPixel);
  EXPECT_EQ(cropped.At(0, 1), kBluePixel);
  // Columns 3 and 4 were asked for, and column 4 lies outside the picture, so it comes out as
  // Pixel{}.
  EXPECT_EQ(cropped.At(1, 1), Pixel{});

  cropped.Composite(Bitmap(9, 9, {0, 255, 0, 128}), -3, 1);
  EXPECT_EQ(cropped.At(0, 0), kRedPixel);
  EXPECT_EQ(cropped.At(0, 1), (Pixel{0, 128, 127, 255}));
  EXPECT_EQ(cropped.At(1, 1), (Pixel{0, 255, 0, 128}));
}

}  // namespace
}  // namespace pallidora
