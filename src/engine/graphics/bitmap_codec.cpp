/*
 * Converts between Bitmap and PNG or JPEG bytes through SDL_image, entirely in memory. Decoding
 * wraps the input in a stream, picks a loader by content and converts whatever pixel layout
 * results to RGBA before copying it out. Both encoders go through Encode, which lends the bitmap's
 * pixels to an SDL surface and gathers the output in a byte vector; they differ only in the save
 * call they hand over.
 */
#include <SDL_image.h>

#include <cstring>
#include <memory>

#include "engine/graphics/bitmap.h"

namespace pallidora {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;
using Bytes = std::vector<std::uint8_t>;

constexpr int kBitsPerPixel = 32;

// The PNG and JPEG writers only ever append, so that is all this stream can do.
SDL_RWops AppendingStream(Bytes& bytes) {
  SDL_RWops stream{};
  stream.hidden.unknown.data1 = &bytes;
  stream.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
    Bytes& target = *static_cast<Bytes*>(self->hidden.unknown.data1);
    const auto* first = static_cast<const std::uint8_t*>(data);
    target.insert(target.end(), first, first + size * count);
    // SDL counts objects here, not bytes; a number below `count` would be taken as a failed write.
    return count;
  };
  return stream;
}

Bytes Encode(const Bitmap& bitmap, const auto& save) {
  if (bitmap.IsEmpty()) return {};
  // The surface borrows the bitmap's memory and SDL does not free it with the surface, so the
  // bitmap must outlive it.
  const Surface surface(
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.Pixels().data()), bitmap.Width(), bitmap.Height(),
                                         kBitsPerPixel, bitmap.Width() * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  Bytes bytes;
  SDL_RWops stream = AppendingStream(bytes);
  return surface && save(surface.get(), &stream) == 0 ? bytes : Bytes{};
}

SDL_Surface* Load(SDL_RWops* stream) {
  // Each probe rewinds the stream to where it was, so the loader still starts at the first byte.
  if (IMG_isPNG(stream)) return IMG_LoadPNG_RW(stream);
  return IMG_isJPG(stream) ? IMG_LoadJPG_RW(stream) : nullptr;
}

}  // namespace

std::optional<Bitmap> Bitmap::Decode(std::span<const std::uint8_t> data) {
  const Stream stream(SDL_RWFromConstMem(data.data(), static_cast<int>(data.size())), SDL_RWclose);
  if (!stream) return std::nullopt;
  const Surface loaded(Load(stream.get()), SDL_FreeSurface);
  if (!loaded) return std::nullopt;
  const Surface rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  if (!rgba) return std::nullopt;

  Bitmap bitmap(rgba->w, rgba->h);
  for (int y = 0; y < rgba->h; ++y) {
    // SDL's rows are `pitch` bytes apart, which may include padding, while the bitmap's are
    // packed, hence the copy row by row.
    std::memcpy(&bitmap.At(0, y), static_cast<const std::byte*>(rgba->pixels) + y * rgba->pitch,
                rgba->w * sizeof(Pixel));
  }
  return bitmap;
}

Bytes Bitmap::EncodePng() const {
  return Encode(*this, [](SDL_Surface* surface, SDL_RWops* stream) { return IMG_SavePNG_RW(surface, stream, 0); });
}

Bytes Bitmap::EncodeJpeg(int quality) const {
  return Encode(*this,
                [=](SDL_Surface* surface, SDL_RWops* stream) { return IMG_SaveJPG_RW(surface, stream, 0, quality); });
}

}  // namespace pallidora
