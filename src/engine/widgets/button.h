#pragma once

#include "engine/widgets/widget.h"

namespace pallidora {

// A box that sinks under a finger and is clicked when the finger lifts inside it.
class Button : public Widget {
 public:
  // A button that is not interactable looks faded and swallows its taps.
  bool IsInteractable() const { return interactable; }
  void SetInteractable(bool value);
  bool IsPressed() const { return sink > 0; }

  // For the canvas.
  void SetPressed(bool pressed);
  virtual void Click() { Clicked.Emit(); }

  bool TakesTouches() const override { return true; }
  void Bind(TemplateBinder& bind) override;

  Signal<> Clicked;

 protected:
  void OnDisable() override { SetPressed(false); }

 private:
  bool interactable = true;
  bool sinks = true;
};

}  // namespace pallidora
