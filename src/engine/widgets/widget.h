#pragma once

#include <optional>

#include "engine/world/graphic.h"

namespace pallidora {

// One side of a widget: so many canvas units, "auto" (as its content needs) or "*" (as much as there is room for).
struct Length {
  enum class Kind { Fixed, Auto, Fill };

  Kind kind = Kind::Auto;
  float units = 0;
};

bool ParseValue(std::string_view text, Length& length);

// Written as in a style sheet: "all", "vertical horizontal" or "top right bottom left".
struct Insets {
  Vec2 Total() const { return before + after; }

  Vec2 before{0, 0};  // left and top
  Vec2 after{0, 0};
};

bool ParseValue(std::string_view text, Insets& insets);

// The flat rounded shape that a widget stands on: a face on a darker lip, with a soft shadow.
struct Surface {
  Color fill{0, 0, 0, 0};
  float radius = 0;
  float lip = 0;
  Color lipColor{0, 0, 0, 0};
  Color shadow{0, 0, 0, 0};
  float outline = 0;
  Color outlineColor{0, 0, 0, 0};
};

// A rectangle of the interface, centred on its object. As <box>, it lays its children over one another, each at its
// anchor; the object's local position shifts a widget from where the layout has put it.
class Widget : public Graphic {
 public:
  static Widget* Of(const SceneObject& object) {
    return object.OwnGraphic() ? object.OwnGraphic()->AsWidget() : nullptr;
  }

  // As of the last layout, which runs every frame just before drawing.
  Vec2 Size() const { return size; }
  void SetSize(Vec2 units);
  void SetWidth(float units) { lengths[0] = {Length::Kind::Fixed, units}; }
  void SetHeight(float units) { lengths[1] = {Length::Kind::Fixed, units}; }
  bool Fills(int axis) const { return lengths[axis].kind == Length::Kind::Fill; }
  // The size with the margin.
  Vec2 Footprint() const { return size + margin.Total(); }
  // Whether what is inside needs more room than the widget has.
  virtual bool Overflows() const { return false; }

  // Sizes the widget, and places all below it, within `room` (which includes its margin).
  void Layout(Vec2 room);
  // Puts the footprint in `slot` of the parent, at its own anchor if it has one.
  void PlaceIn(const Rect& slot, Vec2 defaultAnchor);

  virtual bool TakesTouches() const { return blocks.value_or(surface.fill.a > 0); }
  // With blocks="false", fingers pass through the widget and everything in it.
  bool IsTransparentToTouches() const { return blocks == false; }
  bool Clips() const { return clips; }

  Rect LocalBounds() const override { return Rect::Around({0, 0}, size); }
  void Draw(DrawList& list) const override;
  Widget* AsWidget() final { return this; }
  void Bind(TemplateBinder& bind) override;

  Surface surface;

 protected:
  static constexpr Vec2 kCenter{0.5f, 0.5f};

  // Lays out the children in `room` and gives the size that they need.
  virtual Vec2 MeasureContent(Vec2 room);
  virtual void PlaceContent(const Rect& area);
  void DrawSurface(DrawList& list, Color paint) const;

  template <typename Visit>
  void ForEachChild(Visit visit) const {
    for (const auto& child : Object().ChildView()) {
      if (Widget* widget = child->IsActive() ? Of(*child) : nullptr) visit(*widget);
    }
  }
  bool IsAuto(int axis) const { return lengths[axis].kind == Length::Kind::Auto; }
  // The area within the padding.
  Rect ContentArea() const;

  Length lengths[2];
  // How far the face is pressed down onto the lip.
  float sink = 0;
  bool clips = false;

 private:
  Vec2 size{0, 0};
  Vec2 minSize{0, 0};
  float maxWidth = 1e6f;
  Insets margin, padding;
  std::optional<Vec2> anchor;
  std::optional<bool> blocks;
};

}  // namespace pallidora
