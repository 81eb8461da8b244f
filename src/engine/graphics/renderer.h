#pragma once

#include <memory>

#include "engine/base/math.h"
#include "engine/graphics/bitmap.h"
#include "engine/graphics/sprite.h"

namespace pallidora {

class DrawList;

// How a camera sees the world.
struct WorldView {
  // The world rectangle that fills the target; (x, y) is its lower left corner.
  Rect visible{};
  Color background{0, 0, 0, 1};
  // A colour look-up texture from "luts/". None, or one that changes nothing, costs nothing.
  SpriteRef grading{};
  // How dark the corners are, from 0 to 1.
  float vignette = 0;
};

// Draws lists with the thread's current GLES 3 context, which must outlive it. A frame is BeginFrame, DrawWorld (or
// Clear), then DrawCanvas; showing it is the window's business.
class Renderer {
 public:
  Renderer();
  ~Renderer();

  void BeginFrame(PixelSize screenSize);
  void Clear(Color color);
  // Has the driver set up and compile what panels need, so that this stalls the loading screen and not the first
  // panel. It scribbles on the screen: call it after BeginFrame and before the frame's own drawing.
  void WarmUp();
  // Replaces the whole screen with a list whose y points up.
  void DrawWorld(const DrawList& list, const WorldView& view);
  // Draws a list whose y points down over the screen, which shows `visible`; (x, y) is the top left corner.
  void DrawCanvas(const DrawList& list, const Rect& visible);
  // The frame as drawn so far, opaque. Call it before the window shows the frame.
  Bitmap CaptureScreen();
  // Waits until all drawing has been carried out, for measuring whole frames.
  void Finish();

  // As DrawWorld and DrawCanvas, but off screen, at any time, leaving the screen alone.
  Bitmap RenderWorld(const DrawList& list, const WorldView& view, PixelSize size);
  Bitmap RenderCanvas(const DrawList& list, const Rect& visible, Color background, PixelSize size);

  // Draw calls since BeginFrame.
  int DrawCalls() const;

 private:
  struct Passes;

  std::unique_ptr<Passes> passes;
  PixelSize screenSize;
};

}  // namespace pallidora
