/*
 * Reads the whole sprite index on construction into maps keyed by path and answers look-ups from
 * those, while the pixels stay in their files until a level is read. The reader takes fields off
 * the front of the current record, so its calls must come in the order of the fields. A part joins
 * the rig of the latest sprite, in index order. A record that fails a check ends the construction
 * with a DataError.
 */
#include "engine/graphics/sprite_library.h"

#include <charconv>

#include "engine/base/data_error.h"
#include "engine/base/files.h"
#include "engine/graphics/sprite_format.h"
#include "engine/graphics/sprite_image.h"

namespace pallidora {
namespace {

// Takes from `text` all before the next `separator`, and the separator.
std::string_view TakeUntil(std::string_view& text, char separator) {
  const std::string_view taken = text.substr(0, text.find(separator));
  // Without a separator the rest is taken, and the extra one would reach past the end: "ab" has 2
  // characters to remove, not 3.
  text.remove_prefix(std::min(taken.size() + 1, text.size()));
  return taken;
}

// Walks through the records of the sprite index and their fields.
class IndexReader {
 public:
  // The empty last component gives `pixelFolder` a trailing separator, so that Picture can append
  // a file name as text.
  explicit IndexReader(const std::filesystem::path& bakedFolder)
      : file(bakedFolder / sprite_format::kIndexFile),
        pixelFolder(bakedFolder / sprite_format::kPixelFolder / ""),
        content(ReadAsset(file)),
        unread(content) {}

  bool NextRecord() {
    if (unread.empty()) return false;
    fields = TakeUntil(unread, '\n');
    ++line;
    return true;
  }

  void Require(bool condition, std::string_view otherwise) const {
    if (!condition) throw DataError("{}:{}: {}", file, line, otherwise);
  }

  // An empty field between two tabs passes here; Number is what refuses it.
  std::string_view Word() {
    Require(!fields.empty(), "the record ends too early");
    return TakeUntil(fields, '\t');
  }

  SpriteRef Picture(std::string path) {
    // Braces evaluate from left to right, so the first Point is the size and the second the pivot.
    // Function arguments would have no such order. Point and the pixel size below rely on the same
    // rule.
    auto sprite = std::make_shared<Sprite>(Sprite{std::move(path), Point(), Point()});
    const float texelSize = Number<float>();
    const Vec2 corner = Point();
    const PixelSize size{Count(sprite_format::kMaxSide), Count(sprite_format::kMaxSide)};
    Require(size.width > 0 && size.height > 0 && texelSize > 0, "the picture has no size");
    // The index gives the trimmed part in texels. With a texel size of 0.5, a corner of (10, 4)
    // and 100 by 60 texels become (5, 2) and 50 by 30 units.
    sprite->bounds = {corner.x * texelSize, corner.y * texelSize, size.width * texelSize, size.height * texelSize};

    std::string pixelFile = pixelFolder + std::string(Word());
    std::vector<int> offsets = {Count(kMaxBytes)};
    // Adds up the level lengths: offset 1000 with lengths 400 and 100 gives 1000, 1400, 1500. The
    // loop runs at least once, so a record without any level is refused.
    do {
      Require(std::ssize(offsets) <= kMaxLevels, "the picture has too many levels");
      offsets.push_back(offsets.back() + Count(kMaxBytes));
    } while (!fields.empty());
    sprite->image = std::make_shared<BakedImage>(size, texelSize, std::move(pixelFile), std::move(offsets));
    return sprite;
  }

  RigPart Part(const Rig& rig) {
    RigPart part{.name = std::string(Word()), .parent = Number<int>()};
    // Only earlier parts are in the rig yet, so a part can carry neither itself nor one of its
    // carriers. The third part may name -1, 0 or 1.
    Require(part.parent >= RigPart::kNoParent && part.parent < std::ssize(rig.parts), "the parent must come first");
    part.startsHidden = Number<int>() != 0;
    part.joint = Point();
    if (!fields.empty()) part.sprite = Picture(rig.whole->path + '#' + part.name);
    return part;
  }

 private:
  // Together with kMaxLevels this keeps the running offset within an int: at most 13 terms of
  // 2^26, about 872 million.
  static constexpr int kMaxBytes = 1 << 26;
  static constexpr int kMaxLevels = 12;

  template <typename T>
  T Number() {
    const std::string_view word = Word();
    T value{};
    const auto [end, error] = std::from_chars(word.begin(), word.end(), value);
    // The end is compared so that "12px" fails, and isfinite is needed because from_chars accepts
    // "inf" and "nan" for a float.
    Require(error == std::errc() && end == word.end() && std::isfinite(value), "a field is not a number");
    return value;
  }
  Vec2 Point() { return Vec2{Number<float>(), Number<float>()}; }
  int Count(int most) {
    const int count = Number<int>();
    Require(count >= 0 && count <= most, "a number is out of range");
    return count;
  }

  std::string file;
  std::string pixelFolder;
  // `unread` and `fields` are views into this string, so it must be declared before them and stay
  // unchanged while records are read.
  std::string content;
  std::string_view unread;
  std::string_view fields;
  int line = 0;
};

}  // namespace

SpriteLibrary::SpriteLibrary(const std::filesystem::path& bakedFolder) {
  IndexReader reader(bakedFolder);
  SpriteRef latest;
  while (reader.NextRecord()) {
    const std::string_view kind = reader.Word();
    if (kind == sprite_format::kSpriteRecord) {
      latest = reader.Picture(std::string(reader.Word()));
      // The `if` keeps the message from being put together for every sprite that is no duplicate.
      if (!sprites.emplace(latest->path, latest).second) reader.Require(false, "a second sprite " + latest->path);
    } else {
      reader.Require(kind == sprite_format::kPartRecord && latest, "expected a sprite, or a part after one");
      std::shared_ptr<Rig>& rig = rigs[latest->path];
      // A rig begins with its first part, so FindRig returns null for a sprite without parts.
      if (!rig) rig = std::make_shared<Rig>(Rig{latest});
      rig->parts.push_back(reader.Part(*rig));
    }
  }
}

// One unit is one pixel and the pivot is the centre. The sprite is not entered in the library, so
// Find does not know it.
SpriteRef SpriteLibrary::FromBitmap(const Bitmap& bitmap) {
  const Vec2 size(bitmap.Width(), bitmap.Height());
  return std::make_shared<Sprite>(Sprite{.size = size,
                                         .pivot = size / 2.f,
                                         .bounds = {0, 0, size.x, size.y},
                                         .image = std::make_shared<MemoryImage>(bitmap)});
}

SpriteRef SpriteLibrary::Find(std::string_view path) const {
  const auto found = sprites.find(path);
  return found == sprites.end() ? nullptr : found->second;
}

RigRef SpriteLibrary::FindRig(std::string_view path) const {
  const auto found = rigs.find(path);
  return found == rigs.end() ? nullptr : found->second;
}

std::optional<Bitmap> SpriteLibrary::LoadBitmap(std::string_view path) const {
  const SpriteRef sprite = Find(path);
  if (!sprite) return std::nullopt;
  Bitmap trimmed = sprite->image->ReadLevel(0);
  for (Pixel& pixel : trimmed.Pixels()) pixel = pixel.Straightened();
  const auto texels = [&](float length) { return static_cast<int>(std::lround(length / sprite->image->TexelSize())); };
  // Undoes the trimming: bounds that begin 10 texels into the drawing crop from -10, which puts
  // the margin back. Lengths are rounded, as the division may land just below a whole texel.
  return trimmed.Cropped(-texels(sprite->bounds.x), -texels(sprite->bounds.y), texels(sprite->size.x),
                         texels(sprite->size.y));
}

std::vector<std::string> SpriteLibrary::Paths() const {
  std::vector<std::string> paths;
  for (const auto& [path, sprite] : sprites) paths.push_back(path);
  return paths;
}

}  // namespace pallidora
