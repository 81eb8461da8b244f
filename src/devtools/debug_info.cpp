/*
 * Keeps a running average of the frame time and writes it to a label in milliseconds and frames
 * per second.
 */
#include "engine/scene/scene.h"
#include "engine/templates/template_binder.h"
#include "engine/widgets/label.h"

namespace pallidora {
namespace {

// Shows the smoothed frame time and rate.
class DebugInfo final : public Component {
 public:
  void Bind(TemplateBinder& bind) override { bind("fpsDisplay", _fpsDisplay); }

 private:
  void Update() override {
    // Closes a tenth of the gap per frame: starting from 0, a frame of 0.02 s gives 0.002.
    deltaTime += (FrameTime() - deltaTime) * 0.1f;
    if (deltaTime > 0) _fpsDisplay->SetText(fmt::format("{:.1f} ms ({:.0f} fps)", deltaTime * 1000, 1 / deltaTime));
  }

  Handle<Label> _fpsDisplay;
  float deltaTime = 0;
};

}  // namespace

PALLIDORA_COMPONENT(DebugInfo);

}  // namespace pallidora
