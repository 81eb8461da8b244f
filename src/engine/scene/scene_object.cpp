/*
 * Holds the tree of objects and what each derives from those above it: whether it is active, and
 * its world transform, depth and alpha. Activity is pushed down at once by RefreshActive, which
 * also has the components enabled or disabled. World values are only marked stale on the way down
 * and are worked out again when asked for, parents first. Destroying takes an object out of the
 * tree and hands it to the scene's graveyard, so it stays in memory until the scene buries it.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <unordered_map>

#include "engine/base/data_error.h"
#include "engine/base/type_name.h"
#include "engine/scene/scene.h"

namespace pallidora {
namespace {

void CollectDescendants(const SceneObject& object, std::vector<SceneObject*>& into) {
  for (const auto& child : object.ChildView()) {
    into.push_back(child.get());
    CollectDescendants(*child, into);
  }
}

}  // namespace

SceneObject::SceneObject(std::string name, SceneObject* parent, DrawingWatch& watch)
    : activeInHierarchy(!parent || parent->activeInHierarchy),
      destroyed(parent && parent->destroyed),
      parent(parent),
      watch(&watch),
      name(std::move(name)) {}

namespace {

// The objects whose next move is waited for, with the flags that their watchers keep.
struct MoveWatchers {
  // The flags belong to the watchers, so one that goes away while still watching must call
  // UnwatchMove first.
  std::unordered_map<const SceneObject*, std::vector<bool*>> flags;
};

auto& Watchers() { return Scene::Current().State<MoveWatchers>().flags; }

}  // namespace

SceneObject::~SceneObject() {
  // Drops the map entry too, which is keyed by this address and would otherwise outlive the
  // object.
  if (isMoveWatched) ReportMove();
}

// The root's name is left out: a grandchild of the root gives "Map/House", though the root itself
// gives its own name.
std::string SceneObject::Path() const { return parent && parent->parent ? parent->Path() + "/" + name : name; }

void SceneObject::Destroy() {
  if (destroyed) return;
  destroyed = true;
  NoteReshaped();
  // All are marked before RefreshActive runs any OnDisable, so a callback that destroys one of
  // them again returns at once.
  for (SceneObject* descendant : Descendants()) descendant->destroyed = true;
  Scene::Current().graveyard.push_back(Detach());
  RefreshActive();
}

void SceneObject::DestroyChildren() {
  for (SceneObject* child : Children()) child->Destroy();
}

void SceneObject::SetActive(bool value) {
  active = value;
  RefreshActive();
}

void SceneObject::RefreshActive() {
  const bool shouldBeActive = active && !destroyed && (!parent || parent->activeInHierarchy);
  // Nothing below can have changed either, as it depends on the hierarchy only through this flag.
  if (shouldBeActive == activeInHierarchy) return;
  activeInHierarchy = shouldBeActive;
  NoteRestyled();
  // Children go first, so that a controller finds its parts running when it is enabled.
  for (SceneObject* child : Children()) child->RefreshActive();
  for (size_t i = 0; i < components.size(); ++i) components[i]->RefreshRunning();
}

SceneObject& SceneObject::CreateChild(std::string childName) {
  if (keptAt != DrawingWatch::kClosed) NoteReshapedBelow();
  return *children.emplace_back(new SceneObject(std::move(childName), this, *watch));
}

// Leaves parent pointing at the old parent, which SetSiblingIndex relies on to put the object
// back.
std::unique_ptr<SceneObject> SceneObject::Detach() {
  const auto place = parent->children.begin() + SiblingIndex();
  std::unique_ptr<SceneObject> self = std::move(*place);
  parent->children.erase(place);
  return self;
}

void SceneObject::SetParent(SceneObject& newParent) {
  if (destroyed) return;
  if (newParent.destroyed) return Destroy();
  NoteReshaped();
  if (newParent.keptAt != DrawingWatch::kClosed) newParent.NoteReshapedBelow();
  newParent.children.push_back(Detach());
  parent = &newParent;
  MarkWorldStale();
  RefreshActive();
}

std::vector<SceneObject*> SceneObject::Children() const {
  std::vector<SceneObject*> copy;
  copy.reserve(children.size());
  for (const auto& child : children) copy.push_back(child.get());
  return copy;
}

std::vector<SceneObject*> SceneObject::Descendants() const {
  std::vector<SceneObject*> descendants;
  CollectDescendants(*this, descendants);
  return descendants;
}

SceneObject* SceneObject::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  std::vector<SceneObject*> queue = Children();
  for (size_t i = 0; i < queue.size(); ++i) {
    SceneObject* candidate = queue[i];
    // The first match, nearest level first, is final: for "a/b" the b may lie at any depth below
    // that a, but no other a is tried.
    if (candidate->name == first) return slash == path.npos ? candidate : candidate->Find(path.substr(slash + 1));
    for (const auto& child : candidate->children) queue.push_back(child.get());
  }
  return nullptr;
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
  return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

int SceneObject::SiblingIndex() const {
  const auto& siblings = parent->children;
  return std::ranges::find(siblings, this, [](const auto& sibling) { return sibling.get(); }) - siblings.begin();
}

void SceneObject::SetSiblingIndex(int index) {
  if (destroyed) return;
  NoteReshaped();
  std::unique_ptr<SceneObject> self = Detach();
  // With the object out, four siblings are down to three, so an index of 9 becomes 3, the end.
  parent->children.insert(parent->children.begin() + std::clamp(index, 0, parent->ChildCount()), std::move(self));
}

void SceneObject::SetLocalPosition(Vec3 value) {
  position = value;
  MarkWorldStale();
}

void SceneObject::SetScale(Vec2 value) {
  scale = value;
  MarkWorldStale();
}

void SceneObject::SetRotation(float degrees) {
  rotation = degrees;
  MarkWorldStale();
}

void SceneObject::SetAlpha(float value) {
  alpha = std::clamp(value, 0.f, 1.f);
  MarkWorldStale();
}

void SceneObject::SetCullRadius(float radius) {
  if (radius == cullRadius) return;
  cullRadius = radius;
  NoteReshaped();
}

void SceneObject::SetPose(const Pose& value) {
  // Animators pose their parts every frame, most often as they already stand.
  if (value == pose) return;
  pose = value;
  MarkWorldStale();
}

void SceneObject::SetLayoutOrigin(Vec2 value) {
  if (value == layoutOrigin) return;
  layoutOrigin = value;
  MarkWorldStale();
}

void SceneObject::SetPosition(Vec3 value) {
  const WorldState above = parent ? parent->World() : WorldState{};
  // Undoes RefreshWorld: under a plain parent at x 10, with layout origin 2 and pose offset 1,
  // world x 15 gives local 2, and 10 + 2 + 2 + 1 is 15 again.
  const Vec2 local = above.transform.Inverse().Apply(Vec2{value}) - layoutOrigin - pose.offset;
  SetLocalPosition(Vec3{local, value.z - above.depth});
}

void SceneObject::RefreshWorld() const {
  const WorldState above = parent ? parent->World() : WorldState{};
  const Vec2 place{layoutOrigin.x + position.x + pose.offset.x, layoutOrigin.y + position.y + pose.offset.y};
  world.transform = above.transform * Affine::From(place, scale * pose.scale, rotation + pose.rotation);
  world.depth = above.depth + position.z;
  // Alphas multiply, so 0.5 under 0.5 gives 0.25, while depths add and ignore scale.
  world.alpha = above.alpha * alpha * pose.alpha;
  worldIsStale = false;
}

void SceneObject::WatchNextMove(bool& isCurrent) {
  World();  // Only an object that is up to date reports its next move.
  // Good for one move: ReportMove clears the flag and forgets the watcher, which must ask again.
  Watchers()[this].push_back(&isCurrent);
  isMoveWatched = true;
}

void SceneObject::UnwatchMove(bool& isCurrent) {
  // The isMoveWatched flag is set just while the map has an entry for this object, so the lookup
  // below finds one.
  if (!isMoveWatched) return;
  auto& watchers = Watchers();
  const auto place = watchers.find(this);
  std::erase(place->second, &isCurrent);
  if (!place->second.empty()) return;
  watchers.erase(place);
  isMoveWatched = false;
}

void SceneObject::ReportMove() {
  isMoveWatched = false;
  const auto place = Watchers().find(this);
  for (bool* isCurrent : place->second) *isCurrent = false;
  Watchers().erase(place);
}

// The painter looks again only below the nearest object that it keeps an entry for, which holds all below it.
void SceneObject::NoteReshapedBelow() {
  if (!IsSeen()) return;
  SceneObject* kept = this;
  while (kept && !(kept->keptAt >= 0 && kept->IsSeen())) kept = kept->parent;
  if (!kept || watch->reshapedBelow.size() >= DrawingWatch::kMostReshapes) {
    watch->isReshaped = true;
  } else {
    watch->reshapedBelow.emplace_back(kept);
  }
}

void SceneObject::MarkWorldStale() {
  if (worldIsStale) return;  // Then so is everything below.
  // Refreshing an object refreshes those above it first, so nothing fresh lies under a stale one;
  // the early return rests on this.
  worldIsStale = true;
  if (isMoveWatched) ReportMove();
  NoteMoved();
  for (const auto& child : children) child->MarkWorldStale();
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
  component->object = this;
  component->OnAttach();
  return *components.emplace_back(std::move(component));
}

void SceneObject::Wake() {
  // Children wake first, so an OnCreate here finds the parts below already created.
  for (SceneObject* child : Children()) child->Wake();
  WakeComponents();
}

void SceneObject::WakeComponents() {
  for (size_t i = 0; i < components.size(); ++i) {
    if (!std::exchange(components[i]->created, true)) components[i]->OnCreate();
  }
  // Comes after the whole OnCreate pass, so an OnEnable run from here finds its fellow components
  // created.
  for (size_t i = 0; i < components.size(); ++i) components[i]->RefreshRunning();
}

void SceneObject::FailOnMissing(const std::type_info& type) const {
  throw DataError("{} has no {}", Path(), TypeName(type));
}

}  // namespace pallidora
