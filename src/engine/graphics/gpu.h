#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/graphics/bitmap.h"

// Thin owners of GL objects. They are made, used and destroyed only while the GL context lives; code that must also
// run without one makes them inside its DrawList::AddCustom step.
namespace pallidora {

// Owns the name of one GL object.
class GlName {
 public:
  using Release = void (*)(unsigned name);

  GlName(unsigned name, Release release) : name(name), release(release) {}
  GlName(GlName&& other) noexcept;
  GlName& operator=(GlName&& other) noexcept;
  ~GlName();

  unsigned Get() const { return name; }

 private:
  unsigned name;
  Release release;
};

// A 2D texture without mipmaps. Rows are stored as given: the first lies at v = 0.
class Texture {
 public:
  /// `RgbaFloat` is given as 32-bit floats and kept at half that precision.
  enum class Format { Rgba, Red, RgbaFloat };
  enum class Filter { Linear, Nearest };
  enum class Wrap { Clamp, Repeat };

  explicit Texture(PixelSize size, Format format = Format::Rgba, Filter filter = Filter::Linear,
                   Wrap wrap = Wrap::Clamp);
  // The bitmap's bytes as they are, not premultiplied.
  explicit Texture(const Bitmap& bitmap, Filter filter = Filter::Linear, Wrap wrap = Wrap::Clamp);

  static int MaxSide();

  // Replaces a rectangle with tightly packed texels of the texture's format.
  void Update(int x, int y, PixelSize area, std::span<const std::byte> texels);
  void Bind(int unit = 0) const;
  PixelSize Size() const { return size; }

 private:
  friend class RenderTarget;

  GlName name;
  PixelSize size;
  Format format;
};

// A GLSL ES 3.00 program. The sources leave out the #version and precision lines.
class Shader {
 public:
  // Throws std::runtime_error with the compiler's log.
  Shader(std::string_view vertexSource, std::string_view fragmentSource);

  void Use() const;
  // Sets a uniform; one that the program lacks is ignored. A sampler takes its texture unit as an int.
  void Set(const char* uniform, int value) const;
  void Set(const char* uniform, float value) const;
  void Set(const char* uniform, Vec2 value) const;
  void Set(const char* uniform, Color value) const;
  // Sets a mat3.
  void Set(const char* uniform, const Affine& value) const;

 private:
  int Locate(const char* uniform) const;

  GlName name;
};

// Triangles, indexed or not. Attribute n of a vertex is the shader's `layout(location = n) in`.
class Mesh {
 public:
  // The fields of a vertex, tightly packed. `Bytes4` is four bytes that the shader reads as a vec4 from 0 to 1.
  enum class Attribute { Float1 = 1, Float2, Float3, Float4, Bytes4 };

  explicit Mesh(std::initializer_list<Attribute> layout);

  // Replaces the content. Without indices, every three vertices are a triangle.
  template <typename Vertex>
  void Update(const std::vector<Vertex>& vertices, std::span<const std::uint32_t> indices = {}) {
    Upload(std::as_bytes(std::span(vertices)), indices);
  }

 private:
  friend class DrawContext;

  void Upload(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices);
  void Draw() const;

  GlName vertexArray;
  GlName vertexBuffer;
  GlName indexBuffer;
  int vertexBytes = 0;
  int cornerCount = 0;
  bool isIndexed = false;
};

// An RGBA texture that can be drawn into. Its bottom row lies at v = 0.
class RenderTarget {
 public:
  explicit RenderTarget(PixelSize size, Texture::Filter filter = Texture::Filter::Linear,
                        Texture::Wrap wrap = Texture::Wrap::Clamp);

  // The target held in `target`, made anew when there is none of that size.
  static RenderTarget& Resized(std::optional<RenderTarget>& target, PixelSize size,
                               Texture::Filter filter = Texture::Filter::Linear);

  const Texture& Content() const { return texture; }
  PixelSize Size() const { return texture.Size(); }
  unsigned Framebuffer() const { return framebuffer.Get(); }

 private:
  Texture texture;
  GlName framebuffer;
};

}  // namespace pallidora
