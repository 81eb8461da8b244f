#pragma once

#include "engine/scene/component.h"

namespace pallidora {

class DrawList;
class Widget;

// A component that draws. On the map it is sorted by depth; under the canvas it is drawn in hierarchy order.
class Graphic : public Component {
 public:
  Color Tint() const { return tint; }
  void SetTint(Color value) {
    if (value == tint) return;
    tint = value;
    NoteChanged();
  }
  void SetTintAlpha(float alpha) { SetTint({tint.r, tint.g, tint.b, std::clamp(alpha, 0.f, 1.f)}); }

  // What Draw covers, in the object's own space.
  virtual Rect LocalBounds() const = 0;
  Rect Bounds() const { return Object().WorldTransform().Apply(LocalBounds()); }
  virtual void Draw(DrawList& list) const = 0;
  virtual Widget* AsWidget() { return nullptr; }

  void Bind(TemplateBinder& bind) override;

 protected:
  // To be called whenever what Draw draws or LocalBounds says changes, other than by the object's own transform.
  void NoteChanged() { Object().NoteRestyled(); }
  // The tint with the opacity of the objects above.
  Color Paint() const { return tint.Faded(Object().WorldAlpha()); }

 private:
  void OnAttach() final {
    Object().graphic = this;
    Object().NoteReshaped();
  }

  Color tint;
};

}  // namespace pallidora
