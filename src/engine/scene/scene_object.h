#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/base/handle.h"
#include "engine/base/math.h"
#include "engine/base/prefetch.h"

namespace pallidora {

class Component;
class Graphic;
class SceneObject;

// What animation adds on top of an object's own transform, so that the two never overwrite each other.
struct Pose {
  Vec2 offset{0, 0};
  Vec2 scale{1, 1};
  float rotation = 0;
  float alpha = 1;

  bool operator==(const Pose&) const = default;
};

// Tells a painter that keeps what it has read of the objects from one frame to the next what has changed since.
// The objects that its last look over the tree saw report to it: a change of the tree's shape, and the changes of
// an object whose drawing it keeps.
struct DrawingWatch {
  // Where the painter keeps an object, when not in an entry of its own.
  static constexpr std::int32_t kClosed = -2;  // seen, but nothing below it is drawn
  static constexpr std::int32_t kOpen = -1;    // seen, and so are its children
  // Past that many changes of shape in one frame, looking over the whole tree costs less.
  static constexpr std::size_t kMostReshapes = 16;

  std::uint32_t look = 1;                          // the objects that the latest look saw carry its number
  bool isReshaped = true;                          // the painter must look over the whole tree again
  std::vector<Handle<SceneObject>> reshapedBelow;  // or only below these, which it keeps
  std::vector<std::int32_t> movedEntries;          // their world transform or opacity changed
  std::vector<std::int32_t> restyledEntries;       // so did anything else: what the graphic draws, or the active state
};

// A node of the scene: a name, a transform, children and components. The scene owns it.
// On the map, units are world units with y up, and z is depth: the smaller z is drawn in front.
// On the canvas, units are canvas units with y down, and later siblings are drawn in front.
class SceneObject final : public Tracked {
 public:
  SceneObject(const SceneObject&) = delete;
  ~SceneObject() override;

  const std::string& Name() const { return name; }
  void SetName(std::string value) { name = std::move(value); }
  // The names from the top down, for messages.
  std::string Path() const;

  // Switches the object off and takes it out of the hierarchy now; it is gone at the end of the frame.
  void Destroy();
  void DestroyChildren();
  bool IsDestroyed() const { return destroyed; }

  void SetActive(bool value);
  bool IsActive() const { return active; }
  bool IsActiveInHierarchy() const { return activeInHierarchy; }

  SceneObject& CreateChild(std::string childName);
  SceneObject* Parent() const { return parent; }
  // Keeps the local transform.
  void SetParent(SceneObject& newParent);
  int ChildCount() const { return std::ssize(children); }
  SceneObject& Child(int index) const { return *children.at(index); }
  // A copy, so that the loop over it may add, move and destroy.
  std::vector<SceneObject*> Children() const;
  // The children in place, for loops that change nothing.
  std::span<const std::unique_ptr<SceneObject>> ChildView() const { return children; }
  // Everything below this object, active or not, parents before their children.
  std::vector<SceneObject*> Descendants() const;
  // The nearest descendant of that name; "a/b" is the nearest b below the nearest a.
  SceneObject* Find(std::string_view path) const;
  bool IsWithin(const SceneObject& ancestor) const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(parent->ChildCount() - 1); }

  Vec3 LocalPosition() const { return position; }
  void SetLocalPosition(Vec3 value);
  void SetLocalPosition(Vec2 value) { SetLocalPosition(Vec3{value, position.z}); }
  Vec2 Scale() const { return scale; }
  void SetScale(Vec2 value);
  void SetScale(float value) { SetScale({value, value}); }
  // Degrees: anticlockwise on the map, clockwise on the canvas.
  float Rotation() const { return rotation; }
  void SetRotation(float degrees);
  // Multiplies the opacity of everything drawn at and below this object.
  float Alpha() const { return alpha; }
  void SetAlpha(float value);
  const Pose& CurrentPose() const { return pose; }
  void SetPose(const Pose& value);
  // Asks memory at once for all that reading the world transform and posing read, for a caller about to pose many.
  void PrefetchPosing() const {
    const auto* first = reinterpret_cast<const char*>(&world);
    Prefetch(first, reinterpret_cast<const char*>(&children + 1) - first);
  }
  // Where a layout has put the object; its local position counts from there.
  void SetLayoutOrigin(Vec2 value);

  // In world units on the map, in canvas units from the top left corner on the canvas.
  Vec3 Position() const { return {WorldTransform().origin, world.depth}; }
  void SetPosition(Vec3 value);
  void SetPosition(Vec2 value) { SetPosition(Vec3{value, Position().z}); }
  const Affine& WorldTransform() const { return World().transform; }
  // Sets `isCurrent` to false the next time that this object's world transform may change: when it or an object above
  // it moves, or it changes parent. For a caller that keeps what it has worked out of the transform.
  void WatchNextMove(bool& isCurrent);
  void UnwatchMove(bool& isCurrent);
  float WorldAlpha() const { return World().alpha; }

  // What this object draws, if anything; an object has at most one graphic.
  Graphic* OwnGraphic() const { return graphic; }
  // When above 0: nothing at or below this object reaches farther, so the map skips it all while it is out of view.
  float CullRadius() const { return cullRadius; }
  void SetCullRadius(float radius);

  template <typename T, typename... Args>
  T& Add(Args&&... args) {
    T& component = static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    WakeComponents();
    return component;
  }
  // Adds a component without running any of its steps until Wake, so that a whole tree can be put together first.
  Component& Attach(std::unique_ptr<Component> component);
  void Wake();

  template <typename T>
  T* TryGet() const {
    for (const auto& component : components) {
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }
  // Throws a DataError when the object has no T.
  template <typename T>
  T& Get() const {
    T* match = TryGet<T>();
    if (!match) FailOnMissing(typeid(T));
    return *match;
  }
  // The first T on this object or below it, active or not.
  template <typename T>
  T* FindInChildren() const {
    if (T* match = TryGet<T>()) return match;
    for (const auto& child : children) {
      if (T* match = child->FindInChildren<T>()) return match;
    }
    return nullptr;
  }
  template <typename T>
  std::vector<T*> AllInChildren() const {
    std::vector<T*> matches;
    if (T* match = TryGet<T>()) matches.push_back(match);
    for (const SceneObject* descendant : Descendants()) {
      if (T* match = descendant->TryGet<T>()) matches.push_back(match);
    }
    return matches;
  }
  // The first T on this object or above it.
  template <typename T>
  T* FindInParents() const {
    if (T* match = TryGet<T>()) return match;
    return parent ? parent->FindInParents<T>() : nullptr;
  }
  std::span<const std::unique_ptr<Component>> Components() const { return components; }

 private:
  friend class Component;
  friend class Graphic;
  friend class KeptPainter;
  friend class Scene;

  struct WorldState {
    Affine transform;
    float depth = 0;
    float alpha = 1;
  };

  SceneObject(std::string name, SceneObject* parent, DrawingWatch& watch);

  const WorldState& World() const {
    if (worldIsStale) RefreshWorld();
    return world;
  }
  void RefreshWorld() const;
  void MarkWorldStale();
  void ReportMove();
  bool IsSeen() const { return seenIn == watch->look; }
  // The children of this object, or what it is to the painter, have changed.
  void NoteReshapedBelow();
  void NoteReshaped() {
    if (!IsSeen()) return;
    if (parent) return parent->NoteReshapedBelow();
    watch->isReshaped = true;
  }
  // Of what the painter keeps in this object's entry. Each is told once until the painter reads the entry again.
  void NoteMoved() {
    if (keptAt >= 0 && !isKeptMoved && !isKeptRestyled && IsSeen()) {
      isKeptMoved = true;
      watch->movedEntries.push_back(keptAt);
    }
  }
  void NoteRestyled() {
    if (keptAt >= 0 && !isKeptRestyled && IsSeen()) {
      isKeptRestyled = true;
      watch->restyledEntries.push_back(keptAt);
    }
  }
  void RefreshActive();
  void WakeComponents();
  std::unique_ptr<SceneObject> Detach();
  [[noreturn]] void FailOnMissing(const std::type_info& type) const;

  // What working out the world transform and telling the painter read comes first, together.
  mutable WorldState world;
  mutable bool worldIsStale = true;
  bool active = true;
  bool activeInHierarchy;
  bool destroyed = false;
  bool isKeptMoved = false;  // since the painter last read this object's entry
  bool isKeptRestyled = false;
  bool isMoveWatched = false;
  SceneObject* parent;
  Vec3 position{0, 0, 0};
  Vec2 layoutOrigin{0, 0};
  Vec2 scale{1, 1};
  float rotation = 0;
  float alpha = 1;
  Pose pose;
  std::uint32_t seenIn = 0;
  std::int32_t keptAt = DrawingWatch::kClosed;
  DrawingWatch* watch;
  std::vector<std::unique_ptr<SceneObject>> children;
  float cullRadius = 0;
  Graphic* graphic = nullptr;

  std::string name;
  std::vector<std::unique_ptr<Component>> components;
};

}  // namespace pallidora
