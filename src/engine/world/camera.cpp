/*
 * Works out the world rectangle that a target shows from the object's transform and size, and
 * converts points between it and screen pixels. Both conversions go through Visible, so they
 * follow the current Display size.
 */
#include "engine/world/camera.h"

#include "engine/scene/scene.h"
#include "engine/templates/template_binder.h"
#include "engine/world/display.h"

namespace pallidora {
namespace {

struct MainCamera {
  static Handle<Camera>& Current() { return Scene::Current().State<MainCamera>().camera; }

  Handle<Camera> camera;
};

}  // namespace

PALLIDORA_MARKUP(Element, "camera", Camera);

Camera& Camera::Main() { return *MainCamera::Current(); }

bool Camera::HasMain() { return static_cast<bool>(MainCamera::Current()); }

const Camera* Camera::FindMain() { return MainCamera::Current().Get(); }

void Camera::Bind(TemplateBinder& bind) {
  bind.Value("size", size);
  bind.Value("background", background);
  // The last camera bound with main="true" becomes the scene's main one.
  if (bool isMain; bind.Value("main", isMain) && isMain) MainCamera::Current() = this;
}

Rect Camera::VisibleOn(Vec2 targetSize) const {
  const Affine& transform = Object().WorldTransform();
  // With size 5 and a scale of 1 the height is 10, and a 1334 by 750 target then sees about 17.8
  // across.
  const float height = 2 * size * transform.yAxis.y;
  return Rect::Around(transform.origin, {height * targetSize.x / targetSize.y, height});
}

Rect Camera::Visible() const { return VisibleOn(Display::Current().size); }

WorldView Camera::View(Vec2 targetSize) const { return {VisibleOn(targetSize), background, grading, vignette}; }

Vec2 Camera::ScreenToWorld(Vec2 pixel) const {
  const Rect visible = Visible();
  const Vec2 share = pixel / Display::Current().size;
  // Pixels count down from the top and world units up, so pixel row 0 must give the top edge.
  return visible.Min() + Vec2{share.x, 1 - share.y} * visible.Size();
}

Vec2 Camera::WorldToScreen(Vec2 point) const {
  const Rect visible = Visible();
  const Vec2 share = (point - visible.Min()) / visible.Size();
  return Vec2{share.x, 1 - share.y} * Display::Current().size;
}

}  // namespace pallidora
