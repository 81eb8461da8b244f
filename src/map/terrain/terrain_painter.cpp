/*
 * Turns the shape of the land and the cover of its tiles into textures, and paints them in two
 * passes. The setters only note changes and mark areas of the cache as stale; Draw uploads the
 * cover, lets the costly terrain shader fill in what the cache lacks, and shows the result through
 * the surf shader. The tide goes to the second pass alone, so the waves move without the land
 * being painted again.
 */
#include "map/terrain/terrain_painter.h"

#include "engine/base/files.h"

namespace pallidora {
namespace {

constexpr PixelSize kCoverSize{48, 20};
// Its terrace is none that a tile can have.
constexpr Pixel kNoTile{0, 0, 0, 255};
// The green that fills a byte: 3 is stored as 128.
constexpr float kFullGreen = 6;
// How far from its centre a tile has a say in the ground's colour.
constexpr float kCoverReach = 2.25f;
constexpr double kSecondsPerWave = 7;

Shader LoadShader(std::string_view name) {
  return {ChunkSheet::kVertexShader, ReadAsset(AssetFolder() / "shaders" / name)};
}

// Packs four fields into the channels of one texture, so that one lookup reads them all. Sample 10
// of the third field lands at 10 * 4 + 2 = 42.
Texture Interleave(const std::array<const Field*, 4>& channels) {
  std::vector<float> texels(channels.size() * Field::kColumns * Field::kRows);
  for (size_t channel = 0; channel < channels.size(); ++channel) {
    const std::span<const float> samples = channels[channel]->Samples();
    for (size_t i = 0; i < samples.size(); ++i) texels[i * channels.size() + channel] = samples[i];
  }
  Texture texture({Field::kColumns, Field::kRows}, Texture::Format::RgbaFloat);
  texture.Update(0, 0, texture.Size(), std::as_bytes(std::span(texels)));
  return texture;
}

// Expects a share from 0 to 1, as the cast does not clamp.
std::uint8_t ToByte(float share) { return static_cast<std::uint8_t>(std::lround(share * UINT8_MAX)); }

}  // namespace

TerrainPainter::TerrainPainter(const TerrainShape& shape)
    : shape(shape),
      terrainShader(LoadShader("terrain.frag")),
      surfShader(LoadShader("surf.frag")),
      shoreField(Interleave({&shape.coast, &shape.reef, &shape.reefDeep, &shape.region})),
      terraceField(Interleave({&shape.terraces[0], &shape.terraces[1], &shape.terraces[2], &shape.terraces[3]})),
      waterField(Interleave({&shape.riverBed, &shape.basin, &shape.downstream, &shape.riverIndex})),
      coverA(kCoverSize.width, kCoverSize.height),
      coverB(kCoverSize.width, kCoverSize.height, kNoTile),
      coverTextureA(coverA, Texture::Filter::Nearest),
      coverTextureB(coverB, Texture::Filter::Nearest) {
  // The samplers' order here has to be that of the textures in Draw, as both count their units
  // from 0.
  int unit = 0;
  for (const char* sampler : {"shoreField", "terraceField", "waterField", "coverA", "coverB"}) {
    terrainShader.Set(sampler, unit++);
  }
  terrainShader.Set("fieldOrigin", Field::kArea.Min());
  terrainShader.Set("fieldSize", Field::kArea.Size());
  terrainShader.Set("tileSpacing", Vec2{kColumnSpacing, kRowSpacing});
  terrainShader.Set("cliffHeight", TerrainShape::kCliffHeight);
  terrainShader.Set("lipHeight", TerrainShape::kLipHeight);
}

void TerrainPainter::SetCover(const TileGround& tile, const GroundCover& cover) {
  // A tile outside the bitmaps is left out, and keeps no cover.
  if (tile._CoorX >= kCoverSize.width || tile._CoorY >= kCoverSize.height) return;
  coverA.At(tile._CoorX, tile._CoorY) = {ToByte(cover.green / kFullGreen), ToByte(cover.rock), ToByte(cover.snow),
                                         ToByte(cover.water)};
  // The terrace is stored as the plain number, not as a share, next to the 255 of a texel without
  // a tile.
  coverB.At(tile._CoorX, tile._CoorY) = {ToByte(cover.savanna), ToByte(cover.sacred), ToByte(cover.ash),
                                         static_cast<std::uint8_t>(TerrainShape::TerraceOf(tile))};
  coverHasChanged = true;
  cache.Invalidate(Rect::Around(TileCentre(tile._CoorX, tile._CoorY), Vec2(2 * kCoverReach)));
}

void TerrainPainter::SetRiverReach(int river, float reach) {
  // The reaches are the two parts of a Vec2, so the river has to be 0 or 1. A river at rest
  // returns here and leaves the cache as it is.
  if (std::exchange(riverReach[river], reach) == reach) return;
  for (const Vec2 point : shape.rivers[river].points) cache.Invalidate(Rect::Around(point, Vec2(2)));
}

void TerrainPainter::Draw(DrawContext& context, double seconds) {
  // However many tiles have changed, the bitmaps are uploaded once.
  if (std::exchange(coverHasChanged, false)) {
    coverTextureA.Update(0, 0, kCoverSize, std::as_bytes(coverA.Pixels()));
    coverTextureB.Update(0, 0, kCoverSize, std::as_bytes(coverB.Pixels()));
  }
  // Before the textures are bound: making the cache's own would take one's place.
  cache.FitTo(context);
  // Bound again in each frame, because Show puts the cache on unit 0.
  int unit = 0;
  for (const Texture* texture : {&shoreField, &terraceField, &waterField, &coverTextureA, &coverTextureB}) {
    texture->Bind(unit++);
  }
  terrainShader.Set("riverReach", riverReach);
  cache.Refresh(context, terrainShader);

  // Runs from 0 to 1 every 7 seconds: 17.5 seconds give 0.5. The remainder is taken in double,
  // before the cast would lose the fraction of a long time.
  surfShader.Set("tide", static_cast<float>(std::fmod(seconds / kSecondsPerWave, 1)));
  cache.Show(context, surfShader);
}

}  // namespace pallidora
