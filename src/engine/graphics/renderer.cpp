#include "engine/graphics/renderer.h"

#include <GLES3/gl3.h>

#include "engine/graphics/painters.h"
#include "engine/graphics/screen_effects.h"

namespace pallidora {
namespace {

using YAxis = DrawContext::YAxis;

constexpr unsigned kScreen = 0;
constexpr float kUsualBlurRadius = 8;
constexpr Rect kAnyArea{0, 0, 1, 1};

// Carries out the commands of one list on one target.
class ListPlayer {
 public:
  ListPlayer(DrawContext& context, QuadBatch& batch, BlurEffect& blur) : context(context), batch(batch), blur(blur) {}

  // Pictures new to the atlas reach its texture together, before the next draw from it. A list that is gathered first
  // sends all of them at once, before it draws anything.
  void Play(const DrawList& list, bool gathersFirst) {
    if (gathersFirst) Gather(list);
    batch.Begin(context);
    for (const DrawList::Command& command : list.Commands()) std::visit(*this, command);
    batch.Flush();
    context.SetClip(std::nullopt);
  }

  void operator()(const auto& paintable) {
    const Affine toPixels = context.ToPixels() * paintable.transform;
    // Whatever has been scaled to nothing has no size to be rasterised at.
    if (std::isnormal(toPixels.Determinant())) Paint(batch, paintable, toPixels);
  }

  // Puts all that the list shows into the atlas before anything is drawn from it.
  void Gather(const DrawList& list) {
    batch.BeginGathering();
    for (const DrawList::Command& command : list.Commands()) {
      std::visit(
          [this](const auto& step) {
            if constexpr (requires { Paint(batch, step, Affine()); }) (*this)(step);
          },
          command);
    }
    batch.EndGathering();
  }

  void operator()(const DrawList::ClipBegin& clip) {
    const Rect pixels = (context.ToPixels() * clip.transform).Apply(clip.rect);
    clips.push_back(clips.empty() ? pixels : pixels.Intersection(clips.back()));
    ApplyClip();
  }

  void operator()(const DrawList::ClipEnd&) {
    if (!clips.empty()) clips.pop_back();
    ApplyClip();
  }

  void operator()(const DrawList::Blur& step) {
    batch.Flush();
    blur.Apply(context, step.radius * context.PixelsPerUnit());
  }

  void operator()(const DrawList::Custom& draw) {
    batch.Flush();
    draw(context);
  }

 private:
  void ApplyClip() {
    batch.Flush();
    context.SetClip(clips.empty() ? std::nullopt : std::optional(clips.back()));
  }

  DrawContext& context;
  QuadBatch& batch;
  BlurEffect& blur;
  std::vector<Rect> clips;
};

}  // namespace

struct Renderer::Passes {
  // The canvas is gathered first, as its draws are many and short. The map is not: it is long, seldom brings anything
  // new, and is mostly one draw call.
  void Play(DrawContext& context, const DrawList& list, bool gathersFirst) {
    ListPlayer(context, batch, blur).Play(list, gathersFirst);
  }

  void PlayWorld(DrawContext& context, const DrawList& list, const WorldView& view) {
    grading.Apply(context, view.grading, [&](DrawContext& scene) {
      scene.Clear(view.background);
      Play(scene, list, false);
    });
    vignette.Apply(context, view.vignette);
  }

  QuadBatch batch;
  BlurEffect blur;
  GradingEffect grading;
  VignetteEffect vignette;
  int drawCalls = 0;
};

Renderer::Renderer() : passes(std::make_unique<Passes>()) { glDisable(GL_DITHER); }

Renderer::~Renderer() = default;

void Renderer::BeginFrame(PixelSize size) {
  screenSize = {std::max(size.width, 1), std::max(size.height, 1)};
  passes->drawCalls = 0;
}

void Renderer::Clear(Color color) {
  DrawContext(kScreen, screenSize, kAnyArea, YAxis::Up, passes->drawCalls).Clear(color);
}

void Renderer::WarmUp() {
  passes->batch.RenewAtlas();
  const Rect screen = Rect::FromCorners({0, 0}, {screenSize.width, screenSize.height});
  DrawList list;
  // Faint and full strength are blended differently, and each way is compiled by itself.
  for (const float strength : {0.1f, 1.f}) {
    list.AddBlur(strength * kUsualBlurRadius);
    list.AddRoundedRect(screen, 0, {}, Color{}.WithAlpha(strength));
  }
  DrawCanvas(list, screen);
  passes->drawCalls = 0;
}

void Renderer::DrawWorld(const DrawList& list, const WorldView& view) {
  DrawContext context(kScreen, screenSize, view.visible, YAxis::Up, passes->drawCalls);
  passes->PlayWorld(context, list, view);
}

void Renderer::DrawCanvas(const DrawList& list, const Rect& visible) {
  DrawContext context(kScreen, screenSize, visible, YAxis::Down, passes->drawCalls);
  passes->Play(context, list, true);
}

Bitmap Renderer::CaptureScreen() {
  Bitmap screen = DrawContext(kScreen, screenSize, kAnyArea, YAxis::Up, passes->drawCalls).ReadBack();
  for (Pixel& pixel : screen.Pixels()) pixel.a = UINT8_MAX;
  return screen;
}

void Renderer::Finish() { glFinish(); }

Bitmap Renderer::RenderWorld(const DrawList& list, const WorldView& view, PixelSize size) {
  const RenderTarget target(size);
  DrawContext context(target.Framebuffer(), size, view.visible, YAxis::Up, passes->drawCalls);
  passes->PlayWorld(context, list, view);
  return context.ReadBack();
}

Bitmap Renderer::RenderCanvas(const DrawList& list, const Rect& visible, Color background, PixelSize size) {
  const RenderTarget target(size);
  DrawContext context(target.Framebuffer(), size, visible, YAxis::Down, passes->drawCalls);
  context.Clear(background);
  passes->Play(context, list, true);
  return context.ReadBack();
}

int Renderer::DrawCalls() const { return passes->drawCalls; }

}  // namespace pallidora
