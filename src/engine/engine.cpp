/*
 * Runs the order of a frame: Update delivers input and steps the scene, drawing fills two lists
 * and then submits them, and EndFrame closes the scene's frame and hands its time to the audio.
 * The lists carry the painted map and canvas from BuildDrawLists to Submit. A flag tells whether
 * the current frame has been drawn, so that a capture draws only when it must.
 */
#include "engine/engine.h"

#include "engine/base/files.h"
#include "engine/input/input.h"
#include "engine/widgets/canvas.h"
#include "engine/world/body.h"

namespace pallidora {

Engine::Engine(const Clock& clock, std::uint32_t seed, const Display& display, AudioOutput audioOutput)
    : sprites(BakedFolder()),
      audio(BakedFolder() / "audio", audioOutput),
      templates(AssetFolder() / "templates"),
      scene(clock, seed) {
  Display::Current() = display;
}

void Engine::Update(InputFrame input, const Display& display, float seconds) {
  // The last drawing shows the state before this step, so a capture from here on has to draw
  // again.
  frameIsDrawn = false;
  Display::Current() = display;
  scene.BeginFrame(seconds);
  Input::Current().Deliver(std::move(input));
  Body::PushApart(seconds);
  scene.Update();
  // Layout follows the scene's update, so that it works on what the update left behind.
  if (Canvas::HasMain()) Canvas::Main().LayOut();
}

void Engine::BuildDrawLists() {
  // Cleared even when there is no camera or canvas, or Submit would get the previous frame's
  // lists.
  worldList.Clear();
  canvasList.Clear();
  if (Camera::HasMain()) mapPainter.Paint(scene, Camera::Main().Visible(), worldList);
  if (Canvas::HasMain()) Canvas::Main().Paint(canvasList);
}

void Engine::Submit() {
  const Vec2 size = Display::Current().size;
  renderer.BeginFrame({static_cast<int>(size.x), static_cast<int>(size.y)});
  // Once something is on the screen, and long before the first panel.
  if (framesSubmitted++ == 1) renderer.WarmUp();
  if (Camera::HasMain()) {
    renderer.DrawWorld(worldList, Camera::Main().View(size));
  } else {
    renderer.Clear(Color::Grey(0));
  }
  // Read before the canvas is drawn, so that it counts the map alone.
  mapDrawCalls = renderer.DrawCalls();
  renderer.DrawCanvas(canvasList, Canvas::Area());
  frameIsDrawn = true;
}

void Engine::Draw() {
  BuildDrawLists();
  Submit();
}

void Engine::DrawCanvasAlone() {
  worldList.Clear();
  canvasList.Clear();
  Canvas::Main().Paint(canvasList);
  Submit();
}

void Engine::EndFrame() {
  scene.EndFrame();
  audio.Update(scene.FrameTime());
  frameIsDrawn = false;
}

void Engine::SetPaused(bool paused) {
  audio.SetPaused(paused);
  scene.NotifyPause(paused);
}

Bitmap Engine::CaptureScreen() {
  if (!frameIsDrawn) Draw();
  return renderer.CaptureScreen();
}

Bitmap Engine::RenderToBitmap(const SceneObject& top, const Camera& camera, PixelSize size) {
  const WorldView view = camera.View(Vec2(size.width, size.height));
  // A list of its own leaves those of the current frame untouched.
  DrawList list;
  worldPainter.Paint(top, view.visible, list);
  return renderer.RenderWorld(list, view, size);
}

}  // namespace pallidora
