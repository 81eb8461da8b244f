#pragma once

#include "engine/audio/audio_mixer.h"
#include "engine/base/clock.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite_library.h"
#include "engine/input/input_frame.h"
#include "engine/scene/scene.h"
#include "engine/templates/template_library.h"
#include "engine/text/fonts.h"
#include "engine/world/camera.h"
#include "engine/world/display.h"
#include "engine/world/world_painter.h"

namespace pallidora {

// One run of the engine: the libraries, the scene, and the order of a frame. It needs a current GL context.
class Engine : public PerRun<Engine> {
 public:
  Engine(const Clock& clock, std::uint32_t seed, const Display& display, AudioOutput audioOutput);

  // A frame is Update, then Draw unless nobody is looking, then EndFrame.
  void Update(InputFrame input, const Display& display, float seconds);
  // The two halves of drawing: the game's own work, and the graphics driver's.
  void BuildDrawLists();
  void Submit();
  void Draw();
  // For a frame whose canvas hides the whole map.
  void DrawCanvasAlone();
  void EndFrame();
  // Into the background, and back.
  void SetPaused(bool paused);

  // The screen as it looks now. In a sequence, wait for EndOfFrame first.
  Bitmap CaptureScreen();
  // What `camera` sees of `top` and the objects below it.
  Bitmap RenderToBitmap(const SceneObject& top, const Camera& camera, PixelSize size);

  Renderer& Graphics() { return renderer; }
  // Of the last frame drawn.
  int MapDrawCalls() const { return mapDrawCalls; }

 private:
  SpriteLibrary sprites;
  Fonts fonts;
  AudioMixer audio;
  TemplateLibrary templates;
  Renderer renderer;
  KeptPainter mapPainter;
  WorldPainter worldPainter;
  DrawList worldList, canvasList;
  int mapDrawCalls = 0;
  std::int64_t framesSubmitted = 0;
  bool frameIsDrawn = false;
  // Last, so that it goes while everything it uses is still there.
  Scene scene;
};

}  // namespace pallidora
