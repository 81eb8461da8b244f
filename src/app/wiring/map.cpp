/*
 * Supplies the map's input with what it asks of other layers: a photographer backed by the photo
 * mode panel, and an elf in the scene whenever one is released.
 */
#include "app/wiring.h"
#include "core/player/player.h"
#include "engine/animation/animator.h"
#include "events/campaigns/christmas/elf_object.h"
#include "map/input/map_taps.h"
#include "services/photo/ui_camera_layout_controllr.h"
#include "ui/framework/ui_manager.h"

namespace pallidora {
namespace {

// Holds no state of its own. Whether a shot is pending, its target and its countdown all live in
// the panel.
class PhotoModePhotographer final : public Photographer {
 public:
  bool IsBusy() const override { return Panel().beforeSnapshot; }
  void AimAt(SceneObject& target, MonsterRef creature, bool mayPan) override {
    // The target goes on as a bare pointer, while the creature's reference is moved into the call.
    Panel().SetTarget(&target, std::move(creature), mayPan);
  }
  void ShootIn(float seconds) override { Panel().SetSnapCountdown(seconds); }

 private:
  static UICameraLayoutControllr& Panel() { return UI().GetUIController<UICameraLayoutControllr>(UITAG::CameraLayout); }
};

void ReleaseElf(const ElfErrand& errand) {
  SceneObject& elf = Template(fmt::format("{}Elf", GlobalDefine::DecorationPrefabPath))
                         .Instantiate(Scene::Current().Root(), {errand.position, 0});
  // The errand must name a tile, since the pointer is followed unchecked. The elf gets its data
  // here before the trigger below picks its animation, with or without a snowman.
  elf.Get<ElfObject>().Init(*errand.tile, errand.key, errand.monsterID, errand.viewIndex);
  elf.Get<Animator>().SetTrigger(errand.hasSnowman ? "HasSnowman" : "NotHasSnowman");
}

}  // namespace

void WireMap() {
  MapTaps& taps = MapTaps::Current();
  taps.photographer = std::make_unique<PhotoModePhotographer>();
  taps.ElfReleased.Connect(Player::Instance(), ReleaseElf);
}

}  // namespace pallidora
