// Paints the sea and the land as layers of cut paper, from the bottom up. Shapes are distances: positive inside.
// What this paints is kept (see ScrollingCache), so it may take its time.
uniform sampler2D shoreField;    // coast, reef, the reef's deep, region (-1 ice, 1 prehistoric)
uniform sampler2D terraceField;  // terraces 1 to 4
uniform sampler2D waterField;    // river bed, lake basin, distance along the river from its lake, which river
uniform sampler2D coverA;        // a texel a tile: green, rock, snow, water
uniform sampler2D coverB;        // savanna, sacred, ash, terrace
uniform vec2 fieldOrigin, fieldSize, tileSpacing;
uniform vec2 riverReach;  // how far each river's water has run from its lake
uniform float cliffHeight, lipHeight;
uniform float pixel;  // in world units
in vec2 world;
out vec4 color;

#define RGB(hex) (vec3(hex >> 16, (hex >> 8) & 255, hex & 255) / 255.0)
const vec3 kInk = RGB(0x3b3154), kSnow = RGB(0xf4f8ff), kFoam = RGB(0xeafcf5), kLagoon = RGB(0x93e5d3);
const vec3 kShoal = RGB(0x52c9ce), kSea = RGB(0x33a6c8), kDeep = RGB(0x2f7fb8);
const float kSurfZone = 0.8;
const float kFullGreen = 6.0;

// What the tiles around a point put on it.
struct Cover {
  float green, rock, snow, water, savanna, sacred, ash;
};

float ice, ancient;  // 1 within that region

// A B-spline through the coarse samples, so that outlines stay round however close the camera is.
vec4 Smoothly(sampler2D field, vec2 point) {
  vec2 size = vec2(textureSize(field, 0));
  vec2 grid = (point - fieldOrigin) / fieldSize * size - 0.5;
  vec2 t = fract(grid), u = 1.0 - t;
  vec2 w1 = (4.0 + t * t * (3.0 * t - 6.0)) / 6.0, w3 = t * t * t / 6.0;
  vec2 low = u * u * u / 6.0 + w1;
  vec2 a = (grid - t - 0.5 + w1 / low) / size, b = (grid - t + 1.5 + w3 / (1.0 - low)) / size;
  return mix(mix(textureLod(field, b, 0.0), textureLod(field, vec2(a.x, b.y), 0.0), low.x),
             mix(textureLod(field, vec2(b.x, a.y), 0.0), textureLod(field, a, 0.0), low.x), low.y);
}

// Much like a sine of period 1, and far cheaper.
vec4 Waves(vec4 phase) {
  vec4 t = abs(fract(phase) * 2.0 - 1.0);
  return t * t * (6.0 - 4.0 * t) - 1.0;
}

vec3 Hash(vec2 cell) {
  vec3 p = fract(cell.xyx * vec3(0.1031, 0.103, 0.0973));
  p += dot(p, p.yxz + 33.33);
  return fract((p.xxy + p.yzz) * p.zyx);
}

float Inside(float distance) { return clamp(distance / pixel + 0.5, 0.0, 1.0); }
// For a value that changes by `slope` from one pixel to the next.
float Above(float value, float slope) { return clamp(value / max(slope, 1e-5) + 0.5, 0.0, 1.0); }
float Slope(float value) { return length(vec2(dFdx(value), dFdy(value))); }
float Patch(float value) { return Above(value, Slope(value)); }

float Melt(float a, float b, float over) {
  float overlap = max(over - abs(a - b), 0.0);
  return max(a, b) + overlap * overlap / (4.0 * over);
}

// Blends the seven nearest tiles. Those of other terraces hardly count, so that a ground ends at its cliff.
Cover CoverAt(vec2 point, float terrace) {
  vec2 grid = point / tileSpacing;
  vec2 even = vec2(2.0 * floor(grid.x / 2.0 + 0.25) + 0.5, floor(grid.y) + 0.5);
  vec2 odd = vec2(2.0 * floor(grid.x / 2.0 - 0.25) + 1.5, floor(grid.y + 0.5));
  vec2 nearest = distance(even * tileSpacing, point) < distance(odd * tileSpacing, point) ? even : odd;
  const vec2 kAround[7] =
      vec2[](vec2(0, 0), vec2(0, 1), vec2(0, -1), vec2(1, 0.5), vec2(1, -0.5), vec2(-1, 0.5), vec2(-1, -0.5));

  vec4 a = vec4(0), b = vec4(0);
  float total = 1e-9;
  for (int i = 0; i < 7; ++i) {
    vec2 centre = nearest + kAround[i];
    ivec2 tile = clamp(ivec2(centre - 0.25), ivec2(0), textureSize(coverA, 0) - 1);
    vec4 tileB = texelFetch(coverB, tile, 0);
    vec2 away = centre * tileSpacing - point;
    float weight = max(1.0 - dot(away, away) / 3.9, 0.0);
    weight *= weight * sqrt(weight) * (abs(tileB.a * 255.0 - terrace) < 0.5 ? 1.0 : tileB.a < 1.0 ? 0.004 : 1e-5);
    a += weight * texelFetch(coverA, tile, 0);
    b += weight * tileB;
    total += weight;
  }
  a /= total;
  b /= total;
  return Cover(a.x * kFullGreen, a.y, a.z, a.w, b.x, b.y, b.z);
}

vec3 Sea(vec4 shore, float thriving, float drift, float ripple) {
  float shallows = Melt(shore.x, min(shore.y, 0.2) - 0.85, 0.8);
  vec3 paint = mix(kDeep, mix(kDeep, kSea, 0.22), Inside(shallows + 3.7 + 0.45 * drift));
  paint = mix(paint, mix(kDeep, kSea, 0.55), Inside(shallows + 2.6 - 0.35 * drift + 0.1 * ripple));
  paint = mix(paint, kSea, Inside(shallows + 1.8 + 0.25 * drift));
  paint = mix(paint, kShoal, Inside(shallows + 1.1 - 0.14 * drift + 0.05 * ripple));
  paint = mix(paint, kLagoon, Inside(shore.x + 0.48 + 0.07 * drift));

  // The reef: a ring of sandbanks around a blue hole, with meadows where the coral thrives.
  float bank = Inside(shore.y - 0.12 + 0.1 * ripple);
  vec3 reef = mix(mix(kShoal, kLagoon, 0.6), kLagoon, Inside(min(shore.y - 0.5, -shore.z - 0.35) + 0.12 * ripple));
  reef = mix(reef, RGB(0xc6eed2), Inside(min(shore.y - 0.55, -shore.z - 0.75) + 0.14 * ripple + 0.1 * drift));
  reef = mix(reef, RGB(0x5fd3b4), 0.5 * Patch(0.25 * thriving - 0.95 + ripple));
  reef = mix(reef, kShoal, Inside(shore.z + 0.1 * ripple));
  reef = mix(reef, mix(kShoal, kSea, 0.55), Inside(shore.z - 0.55 + 0.06 * drift));
  reef = mix(reef, kSea, Inside(shore.z - 1.1 - 0.08 * ripple));
  return mix(paint, reef, bank);
}

vec3 Beach(Cover cover, float coast, float ripple) {
  vec3 sand = mix(RGB(0xfcebc0), RGB(0xf3d6b4), ancient);
  float grass = min(cover.green - 1.9 + 0.8 * ripple, 3.0 * (coast - 0.75));
  sand = mix(sand, RGB(0xeeeaa6), Patch(grass));
  return mix(sand, RGB(0xc9f1ec), ice);
}

vec3 Land(Cover cover, float drift, float ripple) {
  float fray = 0.05 * drift + 0.05 * ripple;
  float green = cover.green + 2.0 * fray;
  float slope = Slope(green);
  vec3 paint = mix(RGB(0xf5d9a0), RGB(0xeab98c), ancient);
  paint = mix(paint, paint * vec3(0.99, 0.965, 0.925), Patch(drift + 0.45 * ripple - 0.4));
  paint = mix(paint, mix(RGB(0xe6e08c), RGB(0xdccb7c), ancient), Above(green - 0.5, slope));
  paint = mix(paint, mix(RGB(0xcbe273), RGB(0xbccb68), ancient), Above(green - 1.35, slope));
  paint = mix(paint, mix(RGB(0x98cf62), RGB(0x8dba62), ancient), Above(green - 2.45, slope));
  paint = mix(paint, mix(RGB(0x76c163), RGB(0x5fa872), ancient), Above(green - 3.55, slope));
  paint = mix(paint, mix(RGB(0x48a76b), RGB(0x3f9478), ancient), Above(green - 4.5, slope));
  paint = mix(paint, RGB(0x4a8f70), Above(green - 5.5, slope));

  paint = mix(paint, mix(RGB(0xd9cdd6), RGB(0xcfc3d4), Patch(drift - 0.5 * ripple - 0.2)), Patch(cover.rock - 0.55 + fray));
  paint = mix(paint, RGB(0xeccf6e), Patch(cover.savanna - 0.42 + fray));
  paint = mix(paint, RGB(0x6fcb9b), Patch(cover.sacred - 0.42 + fray));
  paint = mix(paint, RGB(0x8a6a6c), Patch(cover.ash - 0.45 + fray));
  paint = mix(paint, kSnow, Patch(cover.snow - 0.42 + fray));

  vec3 frozen = mix(RGB(0xbfe4f7), RGB(0xdcf0fc), Above(green - 0.05, slope));
  return mix(paint, mix(frozen, kSnow, Patch(green - 1.3 + 0.7 * ripple)), ice);
}

// Lighter and darker flecks, as in handmade paper.
vec3 Fleck(vec3 paint) {
  const vec2 kCell = vec2(0.78, 0.42);
  vec2 grid = world / kCell;
  grid.x += 0.37 * floor(grid.y);
  vec3 roll = Hash(floor(grid));
  vec2 away = (fract(grid) - 0.3 - 0.4 * roll.xy) * kCell * vec2(1.0, 2.6);
  float fleck = Inside((0.07 + 0.14 * fract(roll.z * 7.0) - length(away)) / 2.0) * step(roll.z, 0.5);
  return roll.z < 0.28 ? mix(paint, vec3(1), 0.13 * fleck) : mix(paint, kInk, 0.04 * fleck);
}

// 1 for the highest terrace that the point is on, 0 for the others.
vec4 Highest(vec4 on) { return on * (1.0 - vec4(max(max(on.y, on.z), on.w), max(on.z, on.w), on.w, 0.0)); }


void main() {
  vec4 shore = Smoothly(shoreField, world);
  vec4 water = Smoothly(waterField, world);
  vec4 top = Smoothly(terraceField, world);
  vec4 behind = Smoothly(terraceField, world + vec2(0.0, cliffHeight));
  ice = step(shore.w, -0.5);
  ancient = step(0.5, shore.w);

  vec4 slow = Waves(world.x * vec4(0.083, 0.131, 0.19, -0.071) + world.y * vec4(0.117, -0.093, 0.06, 0.23));
  vec4 quick = Waves(world.x * vec4(0.27, -0.19, 0.41, 0.11) + world.y * vec4(0.23, 0.37, -0.17, 0.47) + 0.15 * slow);
  float drift = dot(slow, vec4(0.4, 0.35, 0.25, 0.25));
  float ripple = dot(quick, vec4(0.35, 0.35, 0.22, 0.22));

  // The terrace whose top or cliff is here, and the one below it. The brink belongs to the top.
  vec4 heights = vec4(mix(lipHeight, 0.7 * cliffHeight, ice), vec3(cliffHeight));
  vec4 foot = mix(top, behind, heights / cliffHeight);
  float scallop = fract(world.x * 5.5) * 2.0 - 1.0;
  vec4 brink = mix(top, behind, vec4(0.0, vec3(0.07 + 0.12 * sqrt(1.0 - 0.9 * scallop * scallop))));
  vec4 onTop = clamp(max(top, brink) / pixel + 0.5, 0.0, 1.0);
  vec4 onCliff = clamp((max(top, foot) + 0.022) / pixel + 0.5, 0.0, 1.0);
  vec4 which = Highest(step(0.001, onCliff));
  float terrace = dot(Highest(step(0.999, onCliff)), vec4(1, 2, 3, 4));

  Cover cover = CoverAt(world + 0.13 * slow.zw + 0.08 * quick.xy, terrace);
  vec3 land = Land(cover, drift, ripple);

  vec3 paint = Sea(shore, cover.green, drift, ripple);
  paint = mix(paint, kFoam, Inside(shore.x + 0.12 + 0.04 * ripple));
  paint = mix(paint, mix(mix(RGB(0xecd09a), RGB(0xdcb595), ancient), RGB(0xaee6e6), ice), Inside(shore.x));
  float ashore = Inside(shore.x - 0.11 - 0.035 * drift);
  vec3 ground = Fleck(mix(Beach(cover, shore.x, ripple), land, step(0.5, terrace)));
  paint = mix(paint, ground, ashore);

  vec4 shadow = clamp((mix(top, behind, (heights + 0.1) / cliffHeight) + 0.03) / pixel + 0.5, 0.0, 1.0) * (1.0 - onTop);
  paint = mix(paint, kInk, 0.11 * max(max(shadow.x, shadow.y), max(shadow.z, shadow.w)));

  // The cliff: two bands, cut into upright facets by the way it faces.
  float here = dot(which, top), below = dot(which, foot);
  float face = dot(which, onCliff) * (1.0 - dot(which, onTop));
  float drop = below > here ? clamp(here / (here - below), 0.0, 1.0) : 1.0;
  float stony = max(max(which.z, which.w) * (1.0 - ancient), step(0.42, cover.snow) * (1.0 - which.x));
  vec3 upper = mix(mix(mix(RGB(0xe2a56c), RGB(0xb97f62), ancient), RGB(0xaaa6cf), stony), RGB(0x9ad4f5), ice);
  vec3 lower = mix(mix(mix(RGB(0xd08459), RGB(0x9a6650), ancient), RGB(0x8f8db5), stony), RGB(0x72b9ea), ice);
  vec3 cliff = mix(lower, upper, Inside(mix(here, below, 0.58 + 0.05 * quick.z) + 0.005));
  float facet = world.x * 3.1 + 0.6 * Waves(vec4(world.x * 0.83)).x;
  float shade = mix(Hash(vec2(floor(facet) - 1.0, 7.0)).x, Hash(vec2(floor(facet), 7.0)).x, min(fract(facet) / (4.0 * pixel), 1.0));
  float facing = dot(which, dFdx(top)) / pixel;
  cliff = mix(cliff, kInk, clamp(0.1 * shade - 0.13 * facing, 0.0, 1.0));
  paint = mix(paint, cliff, face);

  // The sun catches the rim of each top, and the overhanging brink is a shade darker.
  float onRim = dot(which, onTop);
  paint = mix(paint, vec3(1), 0.2 * onRim * Inside(here) * Inside(0.04 - here));
  paint = mix(paint, kInk, 0.1 * onRim * Inside(-here));

  // Rivers and lakes lie in beds of clay, which show while they are dry.
  float running = (mix(riverReach.x, riverReach.y, step(0.5, water.w)) - abs(water.z)) * 0.3 - 0.3;
  water.y -= max(0.0, max(top.y, 0.5 * (top.y + behind.y)) + 0.1) * (1.0 - ancient) * 2.0;  // no lake climbs a cliff
  float bed = Melt(water.x, water.y, 0.3) + 0.025 * ripple;
  float pooled = (cover.water - 0.22) * 1.6;
  float wet = min(Melt(min(water.x + 0.12 * cover.water, max(running, pooled - 0.5)), min(water.y, pooled), 0.3) + 0.025 * ripple, 2.0);
  float inland = Inside(shore.x + 0.02);
  float level = ashore * (1.0 - face);
  vec3 dryBed = mix(paint, RGB(0xdfa873), 0.65);
  dryBed = mix(dryBed, RGB(0xf7e3b8), 0.6 * Inside(bed - 0.11 + 0.12 * dFdy(bed) / pixel));
  paint = mix(paint, dryBed, level * Inside(bed - 0.02));
  float bank = Inside(wet + 0.05 - 0.035 * clamp(dFdy(wet) / pixel, -1.0, 1.0));
  paint = mix(paint, RGB(0xe2b27a), level * bank * step(0.5, terrace));
  vec3 fresh = mix(kLagoon, kShoal, Inside(wet - 0.07 - max(0.0, 0.9 - shore.x) * 0.5));
  fresh = mix(fresh, mix(kShoal, kSea, 0.4), Inside(wet - 0.55));
  fresh = mix(fresh, mix(kLagoon, kFoam, 0.15 + 0.4 * drop), face);
  paint = mix(paint, fresh, Inside(wet) * max(inland, Inside(shore.x + 0.2)));

  color = vec4(paint, clamp(-shore.x / kSurfZone, 0.0, 1.0));
}
