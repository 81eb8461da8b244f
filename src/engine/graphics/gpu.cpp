/*
 * Creates GL objects and ties their lifetime to C++ owners through GlName, which deletes the
 * object when it is destroyed. Textures and render targets provide storage, shaders compile and
 * link on construction, and meshes hold vertex layout and data. The methods work by changing GL's
 * current bindings and do not put them back: setting a uniform leaves its program current, and a
 * mesh drawn afterwards uses it. A failed shader build throws, and the names acquired so far are
 * released on the way out.
 */
#include "engine/graphics/gpu.h"

#include <GLES3/gl3.h>

#include <array>
#include <stdexcept>
#include <string>
#include <utility>

namespace pallidora {
namespace {

// The GL functions are template arguments, so the lambda captures nothing and converts to the
// plain pointer GlName::Release. It also adapts GL's count-and-array calls to a single name.
template <auto generate, auto release>
GlName Generate() {
  GLuint name = 0;
  generate(1, &name);
  return {name, [](unsigned dying) { release(1, &dying); }};
}

// Serves shaders and programs alike, as their query functions have the same shape. The log is cut
// to 2047 characters, and the zeroed buffer reads as an empty text if GL writes none.
void RequireBuilt(GLuint object, GLenum status, auto getValue, auto getLog) {
  GLint isBuilt = GL_FALSE;
  getValue(object, status, &isBuilt);
  if (isBuilt) return;
  std::array<char, 2048> log{};
  getLog(object, log.size(), nullptr, log.data());
  throw std::runtime_error(std::string("A shader does not build: ") + log.data());
}

void AttachStage(GLuint program, GLenum stage, std::string_view source) {
  const std::string text = "#version 300 es\nprecision highp float;\n" + std::string(source);
  const char* start = text.c_str();
  const GlName shader(glCreateShader(stage), glDeleteShader);
  glShaderSource(shader.Get(), 1, &start, nullptr);
  glCompileShader(shader.Get());
  RequireBuilt(shader.Get(), GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog);
  // Deleting an attached shader only marks it, so `shader` may go out of scope here while the
  // program still needs it for linking.
  glAttachShader(program, shader.Get());
}

GLenum StorageOf(Texture::Format format) {
  if (format == Texture::Format::RgbaFloat) return GL_RGBA16F;
  return format == Texture::Format::Rgba ? GL_RGBA8 : GL_R8;
}

int BytesOf(Mesh::Attribute attribute) {
  // The value of a float attribute is its component count: Float3 is 3 * 4 = 12 bytes. Bytes4 has
  // the value 5 and needs its own case.
  return attribute == Mesh::Attribute::Bytes4 ? 4 : static_cast<int>(attribute) * sizeof(float);
}

}  // namespace

// The source is left with 0, which its destructor skips, so the object is released once.
GlName::GlName(GlName&& other) noexcept : name(std::exchange(other.name, 0)), release(other.release) {}

// The old object passes to `other` and is released when that is destroyed, not at the assignment.
GlName& GlName::operator=(GlName&& other) noexcept {
  std::swap(name, other.name);
  std::swap(release, other.release);
  return *this;
}

GlName::~GlName() {
  if (name != 0) release(name);
}

Texture::Texture(PixelSize size, Format format, Filter filter, Wrap wrap)
    : name(Generate<glGenTextures, glDeleteTextures>()), size(size), format(format) {
  Bind();
  // This storage is immutable: Update can replace texels, but another size takes a new texture.
  glTexStorage2D(GL_TEXTURE_2D, 1, StorageOf(format), size.width, size.height);
  for (const GLenum scaling : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
    glTexParameteri(GL_TEXTURE_2D, scaling, filter == Filter::Linear ? GL_LINEAR : GL_NEAREST);
  }
  for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
    glTexParameteri(GL_TEXTURE_2D, axis, wrap == Wrap::Clamp ? GL_CLAMP_TO_EDGE : GL_REPEAT);
  }
}

Texture::Texture(const Bitmap& bitmap, Filter filter, Wrap wrap) : Texture(bitmap.Size(), Format::Rgba, filter, wrap) {
  Update(0, 0, size, std::as_bytes(bitmap.Pixels()));
}

int Texture::MaxSide() {
  GLint side = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &side);
  return side;
}

void Texture::Update(int x, int y, PixelSize area, std::span<const std::byte> texels) {
  Bind();
  // By default GL expects rows to start at multiples of 4 bytes and would read a Red row 5 texels
  // wide as 8 bytes.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, area.width, area.height, format == Format::Red ? GL_RED : GL_RGBA,
                  format == Format::RgbaFloat ? GL_FLOAT : GL_UNSIGNED_BYTE, texels.data());
}

void Texture::Bind(int unit) const {
  // The unit stays active, and its previous 2D texture is displaced; Update does this to unit 0.
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, name.Get());
}

Shader::Shader(std::string_view vertexSource, std::string_view fragmentSource)
    : name(glCreateProgram(), glDeleteProgram) {
  AttachStage(name.Get(), GL_VERTEX_SHADER, vertexSource);
  AttachStage(name.Get(), GL_FRAGMENT_SHADER, fragmentSource);
  glLinkProgram(name.Get());
  RequireBuilt(name.Get(), GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog);
}

void Shader::Use() const { glUseProgram(name.Get()); }

int Shader::Locate(const char* uniform) const {
  // glUniform calls write to the current program, so it must be this one. An unknown name gives
  // -1, which they ignore.
  Use();
  return glGetUniformLocation(name.Get(), uniform);
}

void Shader::Set(const char* uniform, int value) const { glUniform1i(Locate(uniform), value); }

void Shader::Set(const char* uniform, float value) const { glUniform1f(Locate(uniform), value); }

void Shader::Set(const char* uniform, Vec2 value) const { glUniform2f(Locate(uniform), value.x, value.y); }

void Shader::Set(const char* uniform, Color value) const {
  glUniform4f(Locate(uniform), value.r, value.g, value.b, value.a);
}

void Shader::Set(const char* uniform, const Affine& value) const {
  // The arguments are columns. The last one ends in 1, so the origin is added to points given as
  // vec3(position, 1).
  const glm::mat3 matrix(Vec3(value.xAxis, 0), Vec3(value.yAxis, 0), Vec3(value.origin, 1));
  glUniformMatrix3fv(Locate(uniform), 1, GL_FALSE, &matrix[0][0]);
}

Mesh::Mesh(std::initializer_list<Attribute> layout)
    : vertexArray(Generate<glGenVertexArrays, glDeleteVertexArrays>()),
      vertexBuffer(Generate<glGenBuffers, glDeleteBuffers>()),
      indexBuffer(Generate<glGenBuffers, glDeleteBuffers>()) {
  glBindVertexArray(vertexArray.Get());
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Get());
  // The vertex array remembers this index buffer, which is why Upload and Draw bind only the array
  // to reach it.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer.Get());
  for (const Attribute attribute : layout) vertexBytes += BytesOf(attribute);

  GLuint location = 0;
  std::uintptr_t offset = 0;
  for (const Attribute attribute : layout) {
    const bool isBytes = attribute == Attribute::Bytes4;
    glEnableVertexAttribArray(location);
    // Each pointer captures the bound vertex buffer. A layout of Float2, Float2, Bytes4 has a
    // stride of 20 and offsets 0, 8 and 16.
    glVertexAttribPointer(location++, isBytes ? 4 : static_cast<int>(attribute), isBytes ? GL_UNSIGNED_BYTE : GL_FLOAT,
                          isBytes, vertexBytes, reinterpret_cast<const void*>(offset));
    offset += BytesOf(attribute);
  }
}

void Mesh::Upload(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices) {
  glBindVertexArray(vertexArray.Get());
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Get());
  glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices), vertices.data(), GL_DYNAMIC_DRAW);
  isIndexed = !indices.empty();
  if (isIndexed) glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), GL_DYNAMIC_DRAW);
  // Without indices, 120 bytes of 20-byte vertices make 6 corners, or two triangles.
  cornerCount = isIndexed ? std::ssize(indices) : std::ssize(vertices) / vertexBytes;
}

void Mesh::Draw() const {
  glBindVertexArray(vertexArray.Get());
  if (isIndexed) {
    glDrawElements(GL_TRIANGLES, cornerCount, GL_UNSIGNED_INT, nullptr);
  } else {
    glDrawArrays(GL_TRIANGLES, 0, cornerCount);
  }
}

RenderTarget::RenderTarget(PixelSize size, Texture::Filter filter, Texture::Wrap wrap)
    : texture(size, Texture::Format::Rgba, filter, wrap),
      framebuffer(Generate<glGenFramebuffers, glDeleteFramebuffers>()) {
  // Attached through the reading side, so that a pass under way keeps its target.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer.Get());
  glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.name.Get(), 0);
}

RenderTarget& RenderTarget::Resized(std::optional<RenderTarget>& target, PixelSize size, Texture::Filter filter) {
  // Making a new target destroys the old one with its content, so references to it must not be
  // kept across a change of size. `filter` counts only when a target is made.
  if (!target || target->Size() != size) target.emplace(size, filter);
  return *target;
}

}  // namespace pallidora
