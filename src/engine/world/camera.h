#pragma once

#include "engine/graphics/renderer.h"
#include "engine/scene/component.h"

namespace pallidora {

// An orthographic view of the map, centred on its object.
class Camera final : public Component {
 public:
  // The camera that the screen shows: the one marked main="true".
  static Camera& Main();
  static bool HasMain();
  // The main camera, or null when there is none.
  static const Camera* FindMain();

  Vec3 Position() const { return Object().Position(); }
  // The world rectangle on screen.
  Rect Visible() const;
  // What the camera sees on a target of these proportions.
  WorldView View(Vec2 targetSize) const;
  Vec2 ScreenToWorld(Vec2 pixel) const;
  Vec2 WorldToScreen(Vec2 point) const;

  void Bind(TemplateBinder& bind) override;

  // Half the height of the view, in world units. An animator zooms by scaling the object.
  float size = 5;
  Color background{0, 0, 0, 1};
  // A colour look-up texture, or none.
  SpriteRef grading;
  float vignette = 0;

 private:
  Rect VisibleOn(Vec2 targetSize) const;
};

}  // namespace pallidora
