/*
 * Draws small scenes through a Renderer and reads the pixels back. A test fills the shared
 * DrawList, has it drawn to the screen or into a bitmap of its own, and checks chosen pixels, the
 * white area or the number of draw calls. The fixture begins a frame of 100 by 100 before the test
 * body runs. Drawing leaves the list as it was, so a test either clears it before the next picture
 * or draws the same steps again on purpose.
 */
#include "engine/graphics/renderer.h"

#include <numbers>

#include "engine/base/files.h"
#include "engine/graphics/draw_context.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/sprite_library.h"
#include "engine/text/fonts.h"
#include "engine/text/text_layout.h"
#include "platform/desktop/desktop_window.h"
#include "support/pixel_matchers.h"

namespace pallidora {
namespace {

constexpr int kSide = 100;
constexpr Rect kArea{0, 0, kSide, kSide};
constexpr Color kBlack = Color::Grey(0);
constexpr Color kWhite = Color::Grey(1);
constexpr Color kGreen{0, 1, 0, 1};

// How many pixels' worth of white there is on a black picture.
float WhiteArea(const Bitmap& bitmap) {
  double sum = 0;
  // A pixel that a white shape covers in part counts as that part, so smoothed edges add up to the
  // true area. Only red is read, which is enough for white on black.
  for (const Pixel& pixel : bitmap.Pixels()) sum += pixel.r / 255.0;
  return sum;
}

int GreyPixels(const Bitmap& bitmap) {
  // Counts the pixels that are clearly neither black nor white, which on a white-on-black picture
  // are those of the smoothed edges.
  return std::ranges::count_if(bitmap.Pixels(), [](const Pixel& pixel) { return pixel.r > 8 && pixel.r < 247; });
}

class RendererTest : public testing::Test {
 protected:
  RendererTest() { renderer.BeginFrame({kSide, kSide}); }

  // The scale changes only the pixels of the result: kArea stays 100 units wide, so at scale 4 one
  // unit covers 4 by 4 pixels.
  Bitmap Canvas(int scale = 1) { return renderer.RenderCanvas(list, kArea, kBlack, {kSide * scale, kSide * scale}); }

  // Members are built in this order and destroyed in reverse, so the window is there before the
  // renderer, the sprite and the shader are made, and goes after them.
  DesktopWindow window{{.size = {kSide, kSide}}};
  Renderer renderer;
  DrawList list;
  SpriteRef redOverBlue = SpriteLibrary::FromBitmap(RedOverBlue(20));
  // Paints its meshes green, for steps that draw with a shader of their own.
  const Shader green{R"(layout(location = 0) in vec2 position;
                        uniform mat3 view;
                        void main() { gl_Position = vec4((view * vec3(position, 1.0)).xy, 0.0, 1.0); })",
                     "out vec4 result; void main() { result = vec4(0.0, 1.0, 0.0, 1.0); }"};
};

TEST_F(RendererTest, WorldAndCanvasBothShowPicturesUprightAndOffScreenDrawingLeavesTheScreenAlone) {
  list.AddSprite(*redOverBlue, Affine::From({20, 20}));
  renderer.DrawWorld(list, {kArea, kGreen});
  list.Clear();
  list.AddFittedImage(*redOverBlue, {60, 10, 40, 20}, {}, kWhite.WithAlpha(0.5f));
  renderer.DrawCanvas(list, kArea);
  EXPECT_THAT(Canvas().At(80, 15), LooksLike(Pixel{128, 0, 0, 255}));

  // Captured only after Canvas() has drawn elsewhere, so the pixels below also show that the
  // screen kept its picture.
  const Bitmap screen = renderer.CaptureScreen();
  // The world's y points up: the sprite at y = 20 is centred on row 80, with its red half above,
  // at 75, and its blue half below, at 85.
  EXPECT_EQ(screen.At(20, 75), kRedPixel);
  EXPECT_EQ(screen.At(20, 85), kBluePixel);
  EXPECT_THAT(screen.At(80, 15), LooksLike(Pixel{128, 127, 0, 255}));
  EXPECT_THAT(screen.At(80, 25), LooksLike(Pixel{0, 127, 128, 255}));
  // The square picture is fitted into the middle of a box of 40 by 20, from x = 70 to 90, so the
  // world shows through at 65.
  EXPECT_EQ(screen.At(65, 15), kGreenPixel);
}

TEST_F(RendererTest, NineSliceKeepsTheWidthOfItsBorder) {
  Bitmap framed(30, 30, kRedPixel);
  framed.Composite(Bitmap(10, 10, kBluePixel), 10, 10);
  const SpriteRef sprite = SpriteLibrary::FromBitmap(framed);
  list.AddNineSlice(*sprite, kArea, 10, 10, {});
  const Bitmap picture = Canvas();
  EXPECT_EQ(picture.At(8, 50), kRedPixel);
  // Stretched as a whole from 30 to 100, the border would be 33 wide and this pixel red.
  EXPECT_EQ(picture.At(16, 50), kBluePixel);
  EXPECT_EQ(picture.At(50, 91), kRedPixel);
}

TEST_F(RendererTest, FineDetailAveragesOutInsteadOfShimmeringWhenDrawnSmall) {
  Bitmap stripes(256, 256, kBlackPixel);
  for (int x = 0; x < stripes.Width(); x += 4) stripes.Composite(Bitmap(2, 256, kWhitePixel), x, 0);
  const SpriteRef sprite = SpriteLibrary::FromBitmap(stripes);
  list.AddImage(*sprite, {0.3f, 0, 37, 37}, {});
  const Bitmap picture = Canvas();
  // About 7 columns of the picture fall on each pixel drawn (256 / 37), and half of them are
  // white. The loop keeps clear of the picture's own edges at 0.3 and 37.3.
  for (int x = 2; x < 35; ++x) EXPECT_THAT(picture.At(x, 10), LooksLike(Pixel{128, 128, 128, 255})) << x;
}

TEST_F(RendererTest, RoundedShapesHaveTheirTrueAreaAndASmoothCrispEdgeAtAnyScale) {
  constexpr float kPi = std::numbers::pi_v<float>;
  // The radius of 999 is cut to half the side, which makes a circle of radius 40. Outlines lie
  // inside their rectangle, so the one 5 thick has edges of radius 40 and 35, pi * 150 long
  // together. edgeLength counts the curves only, since straight edges on whole pixels leave no
  // grey.
  const struct {
    Rect rect;
    float radius, thickness, area, edgeLength;
  } cases[] = {
      {{10, 10, 80, 40}, 0, 0, 80 * 40, 0},
      {{10.3f, 10.6f, 80, 80}, 999, 0, kPi * 40 * 40, kPi * 80},
      {{10, 10, 80, 60}, 20, 0, 80 * 60 - (4 - kPi) * 20 * 20, kPi * 40},
      {{10, 10, 80, 80}, 40, 5, kPi * (40 * 40 - 35 * 35), kPi * 150},
      {{10, 10, 80, 40}, 0, 3, 80 * 40 - 74 * 34, 0},
  };
  for (const auto& [rect, radius, thickness, area, edgeLength] : cases) {
    list.Clear();
    if (thickness > 0) {
      list.AddRoundedOutline(rect, radius, thickness, {}, kWhite);
    } else {
      list.AddRoundedRect(rect, radius, {}, kWhite);
    }
    for (const int scale : {1, 6}) {
      SCOPED_TRACE(testing::Message() << "area " << area << " at scale " << scale);
      const Bitmap picture = Canvas(scale);
      EXPECT_NEAR(WhiteArea(picture) / (scale * scale), area, area * 0.01f);
      // The grey must grow with the scale, not with its square as in an enlarged picture. Where
      // edgeLength is 0, the two limits together allow no grey pixel at all.
      EXPECT_GE(GreyPixels(picture), edgeLength * scale / 2);
      EXPECT_LE(GreyPixels(picture), edgeLength * scale * 2);
    }
  }
}

TEST_F(RendererTest, TextIsRasterisedForTheScaleItIsShownAt) {
  const Fonts fonts;
  list.AddText(TextLayout(fonts, "Rain 雨", {}), {5, 40}, {}, kWhite);
  const Bitmap small = Canvas(), large = Canvas(4);
  // Shows that glyphs were drawn at all, and keeps the divisor below from being zero.
  ASSERT_GT(WhiteArea(small), 100);
  EXPECT_NEAR(WhiteArea(large) / WhiteArea(small), 16, 0.5);
  // A stretched picture would have 16 times the grey as well.
  EXPECT_LT(GreyPixels(large), 6 * GreyPixels(small));
}

TEST_F(RendererTest, ClipsNestAndHoldForTheBlur) {
  list.PushClip({0, 0, 50, 100}, {});
  // Scaled by 2, this clip reaches 100 across and 50 down; within the outer one, 50 by 50 is left
  // for the white.
  list.PushClip({0, 0, 50, 25}, Affine::From({0, 0}, {2, 2}));
  list.AddRoundedRect(kArea, 0, {}, kWhite);
  list.PopClip();
  list.AddBlur(6);
  list.PopClip();
  list.AddRoundedRect({90, 90, 10, 10}, 0, {}, kGreen);
  const Bitmap picture = Canvas();
  EXPECT_THAT(picture.At(10, 10), LooksLike(kWhitePixel));
  // Two rows past the white's edge at 50, the blur has spread some of it. It runs after the inner
  // clip is popped, so only the outer one bounds it.
  EXPECT_NEAR(picture.At(10, 52).r, 90, 40);
  EXPECT_THAT(picture.At(10, 90), LooksLike(kBlackPixel));
  // As near to the white as the pixel before, yet exactly black, because the blur must not cross
  // the outer clip at x = 50.
  EXPECT_EQ(picture.At(52, 10), kBlackPixel);
  EXPECT_EQ(picture.At(95, 95), kGreenPixel);
}

TEST_F(RendererTest, CustomStepsKeepTheirPlaceAndEverythingElseSharesADrawCall) {
  const Fonts fonts;
  Mesh triangle({Mesh::Attribute::Float2});
  triangle.Update(std::vector<Vec2>{{0, 0}, {100, 0}, {0, 100}});

  list.AddImage(*redOverBlue, kArea, {});
  list.AddCustom([&](DrawContext& context) { context.Draw(triangle, green, Blend::Opaque); });
  list.AddRoundedRect({0, 0, 20, 20}, 4, {}, kWhite);
  list.AddText(TextLayout(fonts, "a", {}), {40, 0}, {}, kWhite);
  list.AddImage(*redOverBlue, {0, 30, 10, 10}, {});
  // Scaled to nothing at (50, 50), it must neither show nor cost a draw call.
  list.AddRoundedRect(kArea, 4, Affine::From({50, 50}, {0, 0}), kWhite);
  const Bitmap picture = Canvas();
  EXPECT_EQ(picture.At(10, 10), kWhitePixel);
  EXPECT_EQ(picture.At(10, 70), kGreenPixel);
  EXPECT_EQ(picture.At(80, 80), kBluePixel);
  // The first picture, the custom step, and then shape, text and picture together.
  EXPECT_EQ(renderer.DrawCalls(), 3);
}

TEST_F(RendererTest, PicturesNewToTheAtlasShowTheirOwnPixelsWhereverTheyComeBetweenOtherDrawing) {
  Mesh corner({Mesh::Attribute::Float2});
  corner.Update(std::vector<Vec2>{{90, 90}, {100, 90}, {100, 100}});
  const Pixel kColours[] = {kRedPixel, kBluePixel, kWhitePixel, {255, 255, 0, 255}, {0, 255, 255, 255}};

  for (const bool isWorld : {false, true}) {
    std::vector<SpriteRef> swatches;
    // Made anew for the world's turn, so that its pictures are again ones the renderer has not
    // met.
    for (const Pixel colour : kColours) swatches.push_back(SpriteLibrary::FromBitmap(Bitmap(8, 8, colour)));
    // Each frame draws a swatch it has drawn before and one it has not, with steps between them that draw otherwise.
    for (int frame = 1; frame < std::ssize(swatches); ++frame) {
      SCOPED_TRACE(testing::Message() << (isWorld ? "world" : "canvas") << ", frame " << frame);
      list.Clear();
      list.AddImage(*swatches[frame - 1], {0, 0, 10, 10}, {});
      list.AddCustom([&](DrawContext& context) { context.Draw(corner, green, Blend::Opaque); });
      list.AddRoundedRect({0, 40, 100, 50}, 0, {}, kGreen);
      // The clip holds the whole swatch: it hides nothing and only puts a change of clip around a
      // new picture.
      list.PushClip({0, 0, 50, 100}, {});
      list.AddImage(*swatches[frame], {20, 0, 10, 10}, {});
      list.PopClip();
      list.AddImage(*swatches[frame - 1], {40, 0, 10, 10}, {});
      const Bitmap picture = isWorld ? renderer.RenderWorld(list, {kArea, kBlack}, {kSide, kSide}) : Canvas();
      // The world's y points up, so row y of the canvas is row 99 - y there.
      const auto at = [&](int x, int y) { return picture.At(x, isWorld ? kSide - 1 - y : y); };
      EXPECT_EQ(at(5, 5), kColours[frame - 1]);
      EXPECT_EQ(at(25, 5), kColours[frame]);
      EXPECT_EQ(at(45, 5), kColours[frame - 1]);
      EXPECT_EQ(at(50, 60), kGreenPixel);
      EXPECT_EQ(at(98, 92), kGreenPixel);
    }
  }
}

TEST_F(RendererTest, AListWithMorePicturesThanTheAtlasHoldsIsStillDrawnRight) {
  constexpr int kCount = 4, kPhotoSide = 2040, kStride = kSide / kCount;
  const SpriteRef photos[] = {SpriteLibrary::FromBitmap(Bitmap(kPhotoSide, kPhotoSide, kRedPixel)),
                              SpriteLibrary::FromBitmap(Bitmap(kPhotoSide, kPhotoSide, kBluePixel))};
  for (int i = 0; i < kCount; ++i) list.AddImage(*photos[i % 2], {1.f * i * kStride, 0, kPhotoSide, kPhotoSide}, {});
  const Bitmap picture = Canvas();
  // With a single draw call the photos would all have fitted, and the test would show nothing.
  ASSERT_GT(renderer.DrawCalls(), 1);
  // Each photo runs on under the later ones and shows only in its first 25 columns, so the colours
  // alternate only if the drawing order is kept.
  for (int i = 0; i < kCount; ++i) EXPECT_EQ(picture.At(i * kStride + 5, 50), i % 2 ? kBluePixel : kRedPixel);
}

TEST_F(RendererTest, GradingFollowsItsLookUpAndANeutralOneCostsNothing) {
  const SpriteLibrary library(BakedFolder());
  const auto graded = [&](const char* lookup, float vignette = 0) {
    return renderer.RenderWorld(list, {kArea, Color::FromHex(0x3366cc), library.Find(lookup), vignette},
                                {kSide, kSide});
  };
  constexpr Pixel kUngraded{0x33, 0x66, 0xcc, 255};
  EXPECT_EQ(graded("luts/day").At(0, 0), kUngraded);
  // The list is empty, so a draw call could come only from the grading. This must be read before
  // the next picture is rendered.
  EXPECT_EQ(renderer.DrawCalls(), 0);

  // That colour is step 3 of red, step 6 of green and step 12 of blue.
  EXPECT_THAT(graded("luts/night").At(0, 0), LooksLike(library.LoadBitmap("luts/night")->At(12 * 16 + 3, 6)));

  const Bitmap vignetted = graded("luts/day", 1);
  EXPECT_EQ(vignetted.At(50, 50), kUngraded);
  EXPECT_THAT(vignetted.At(0, 0), LooksLike(kBlackPixel));
}

}  // namespace
}  // namespace pallidora
