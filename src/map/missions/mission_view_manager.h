#pragma once

#include "foundation/singleton.h"

namespace pallidora {

// Issues missions as they fall due, and scatters the litter of a collecting mission over the land and the sea.
class MissionViewManager final : public Singleton<MissionViewManager> {
 public:
  void SetViewDirty() { viewDirty = true; }
  int MissionObjectCount() const { return Object().ChildCount(); }

 private:
  void Start() override;
  void Update() override;
  void Rebuild();

  bool viewDirty = true;
};

}  // namespace pallidora
