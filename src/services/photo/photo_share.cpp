/*
 * Lays a photo into a decorative frame, writes the result to a fixed file in the photo folder and
 * hands that file to the platform's share dialog. Sharing runs as a sequence on the UI manager, so
 * the functions return before the dialog is asked for.
 */
#include "services/photo/photo_share.h"

#include "engine/base/log.h"
#include "platform/platform.h"
#include "services/photo/photo_files.h"
#include "ui/framework/ui_manager.h"

namespace pallidora {
namespace {

constexpr int kFramedSide = 750;
// The frame is so much deeper below its window than above it.
constexpr int kFrameFoot = 105;

// Mixes by the frame's alpha, adding half the divisor to round. Front 200 over back 100 at alpha
// 128 gives (25600 + 12700 + 127) / 255 = 150.
Pixel Blend(Pixel frame, Pixel photo) {
  constexpr int kOpaque = 255;
  const auto mix = [&](int front, int back) {
    return static_cast<std::uint8_t>((front * frame.a + back * (kOpaque - frame.a) + kOpaque / 2) / kOpaque);
  };
  return {mix(frame.r, photo.r), mix(frame.g, photo.g), mix(frame.b, photo.b), mix(frame.a, photo.a)};
}

// The path is taken by value because the sequence goes on after its caller has returned.
Sequence shareScreenshot(std::filesystem::path destination) {
  co_await EndOfFrame{};
  Platform::Current().GetShare().ShareImage(destination, "#Tessivane");
}

}  // namespace

Bitmap FramePhoto(Bitmap frame, const Bitmap& photo) {
  const Bitmap scaled = photo.Rescaled(kFramedSide, kFramedSide);
  const int left = (frame.Width() - kFramedSide) / 2;
  // For a frame 905 high, below is (905 - 750 + 105) / 2 = 130 and top is 25, a difference of 105.
  const int below = (frame.Height() - kFramedSide + kFrameFoot) / 2;
  const int top = frame.Height() - below - kFramedSide;
  // The bounds are clamped, so a frame smaller than the window, or an empty one, is never indexed
  // outside itself.
  for (int y = std::max(top, 0); y < std::min(top + kFramedSide, frame.Height()); ++y) {
    for (int x = std::max(left, 0); x < std::min(left + kFramedSide, frame.Width()); ++x) {
      frame.At(x, y) = Blend(frame.At(x, y), scaled.At(x - left, y - top));
    }
  }
  return frame;
}

bool ShareFramedPicture(const Bitmap& picture) {
  const std::filesystem::path file = PhotoFolder() / "shareTemp.png";
  return ShareIfWritten(file, WritePhoto(file, picture.EncodePng()));
}

bool ShareIfWritten(const std::filesystem::path& file, bool isWritten) {
  if (isWritten) {
    UI().Run(shareScreenshot(file));
  } else {
    LogInfo("File not exist");
  }
  return isWritten;
}

}  // namespace pallidora
