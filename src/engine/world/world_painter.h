#pragma once

#include <cstdint>
#include <vector>

#include "engine/graphics/draw_list.h"
#include "engine/world/graphic.h"

namespace pallidora {

class Scene;
struct Sprite;

// Puts the graphics in view into the order of drawing: deepest first, and those of one depth in hierarchy order.
class DepthOrder {
 public:
  struct Entry {
    std::uint32_t rank;  // the depth, as an integer that is smaller the deeper the graphic
    std::uint32_t index;
  };

  static std::uint32_t RankOf(float depth);

  void Clear() { entries.clear(); }
  void Add(float depth, std::uint32_t index) { entries.push_back({RankOf(depth), index}); }
  void AddRanked(std::uint32_t rank, std::uint32_t index) { entries.push_back({rank, index}); }
  // In the order of the calls to Add within one depth.
  const std::vector<Entry>& Sorted();

 private:
  std::vector<Entry> entries, sorting;
};

// Lists the map's graphics that are in view, deepest first; those of one depth keep their hierarchy order. It looks
// over the whole tree each time, which suits a picture drawn once.
class WorldPainter {
 public:
  void Paint(const SceneObject& top, const Rect& visible, DrawList& list);

 private:
  void Gather(const SceneObject& object, const Rect& visible);

  std::vector<const Graphic*> graphics;
  DepthOrder order;
};

// Lists what WorldPainter would list of a whole scene, frame after frame. It keeps what it has read of each object
// that draws or bounds a part of the tree, and reads an object again only when it reports a change, so a frame costs
// what has changed and what is in view. Where the tree changes its shape, it looks again at that part alone.
class KeptPainter {
 public:
  void Paint(Scene& scene, const Rect& visible, DrawList& list);

 private:
  static constexpr std::uint8_t kMoved = 1, kRestyled = 2;

  // What the look over the entries reads of each one, apart from what only drawing needs, so that it reads little.
  struct Scan {
    SceneObject* object;
    std::uint32_t end = 0;  // one past the last entry below this one's object
    std::uint32_t rank = 0;
    float cullRadius;
    float alpha = 1;
    Vec2 origin{};
    Rect bounds{};
    bool isActive = true;
    bool isDrawn = false;  // enabled, and neither it nor its object fully transparent
  };
  struct Source {
    std::uint32_t slot;      // what the object knows its entry by, which stays while entries before it come and go
    const Graphic* graphic;  // null for an object that is kept only for what lies below it
    bool isSpriteRenderer = false;
    // What a sprite renderer draws, so that neither reading a move nor drawing it needs the graphic.
    bool isEnabled = false;
    Color tint{};
    Rect spriteBounds{};
    Vec2 pivot{};
  };

  struct Entries {
    std::vector<Scan> scans;
    std::vector<std::uint8_t> changes;  // since the object was last read
    std::vector<Source> sources;
    // What a sprite renderer adds to the list, or no sprite for another graphic. Its sprite and source change with
    // the graphic, and the rest when the object moves.
    std::vector<DrawList::Image> images;

    void Clear();
    std::uint32_t Size() const { return static_cast<std::uint32_t>(scans.size()); }
  };
  static constexpr std::uint32_t kNowhere = ~std::uint32_t{0};

  void LookOverAll(Scene& scene);
  // False when the part is no longer where it was kept.
  bool LookAgainBelow(SceneObject& top, std::uint32_t look);
  void LookOver(SceneObject& object, std::uint32_t look, Entries& into);
  void Read(std::uint32_t index);

  const Scene* lastScene = nullptr;
  Entries kept, lookedAgain;               // in hierarchy order
  std::vector<std::uint32_t> placeOfSlot;  // kNowhere for a slot that is free
  std::vector<std::uint32_t> freeSlots;
  DepthOrder order;
};

}  // namespace pallidora
