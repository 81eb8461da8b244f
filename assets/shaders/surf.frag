// Shows the painted terrain and rolls thin lines of surf in towards the shore. It runs for every pixel of every frame.
uniform sampler2D painted;  // alpha: how far out from the shore, as a share of kSurfZone
uniform float pixel;        // in world units
uniform float tide;         // from 0 to 1, over and over
in vec2 world;
in vec2 uv;
out vec4 color;

const float kSurfZone = 0.8;
const float kWaves = 2.0;
const vec3 kFoam = vec3(0.95, 1.0, 0.98);

void main() {
  vec4 terrain = texture(painted, uv);
  vec2 swell = abs(fract(world * mat2(0.31, 0.17, -0.13, 0.37)) - 0.5);
  float offLine = abs(fract(terrain.a * kWaves + tide + 0.35 * swell.x) - 0.5) * (kSurfZone / kWaves);
  // Each line swells as it comes in, and is broken into tapering dashes.
  float strength = min(4.0 * terrain.a * (1.0 - terrain.a) * (swell.x + swell.y), 0.62);
  float halfWidth = strength * 0.11 - 0.044;
  float cover = clamp(min(halfWidth - offLine + 0.5 * pixel, 2.0 * halfWidth) / pixel, 0.0, 1.0);
  color = vec4(mix(terrain.rgb, kFoam, 0.9 * cover), 1.0);
}
