#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace pallidora {

// One pixel. Its alpha is straight unless something says that it is premultiplied.
struct Pixel {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  Pixel Premultiplied() const;
  // Undoes Premultiplied.
  Pixel Straightened() const;
  bool operator==(const Pixel&) const = default;
};

// A width and a height in whole pixels.
struct PixelSize {
  int width = 0;
  int height = 0;

  bool operator==(const PixelSize&) const = default;
};

// An RGBA picture in main memory, top row first.
class Bitmap {
 public:
  static constexpr int kDefaultJpegQuality = 90;

  Bitmap() = default;
  Bitmap(int width, int height, Pixel fill = {});

  // Reads PNG or JPEG data, told apart by content. Nothing when the data is neither or is damaged.
  static std::optional<Bitmap> Decode(std::span<const std::uint8_t> data);
  // The encoders give no data for an empty bitmap.
  std::vector<std::uint8_t> EncodePng() const;
  std::vector<std::uint8_t> EncodeJpeg(int quality = kDefaultJpegQuality) const;

  int Width() const { return size.width; }
  int Height() const { return size.height; }
  PixelSize Size() const { return size; }
  bool IsEmpty() const { return pixels.empty(); }
  Pixel& At(int x, int y) { return pixels[y * size.width + x]; }
  const Pixel& At(int x, int y) const { return pixels[y * size.width + x]; }
  std::span<Pixel> Pixels() { return pixels; }
  std::span<const Pixel> Pixels() const { return pixels; }

  // A bilinearly filtered copy of another size.
  Bitmap Rescaled(int width, int height) const;
  // A copy of a rectangle; what lies outside this bitmap is transparent.
  Bitmap Cropped(int x, int y, int width, int height) const;
  // Paints `top` over this bitmap with its top left corner at (x, y).
  void Composite(const Bitmap& top, int x, int y);

  bool operator==(const Bitmap&) const = default;

 private:
  PixelSize size;
  std::vector<Pixel> pixels;
};

}  // namespace pallidora
