/*
 * Checks on a bare, a growing and a lush planet that no plant or litter overlaps anything that
 * takes a tap, and that no two pieces of litter overlap. Each group is gathered as named
 * rectangles, and Overlapping turns every clash into a line of text, so a failure says which
 * objects met. The rectangles are read only after the game has run long enough to lay out the
 * litter.
 */
#include "core/player/player.h"
#include "engine/input/collider.h"
#include "engine/world/graphic.h"
#include "engine/world/particle_system.h"
#include "map/cloud/cloud_manager.h"
#include "map/creatures/monster_view.h"
#include "map/missions/mission_view_manager.h"
#include "support/game_test.h"
#include "support/planets.h"

namespace pallidora {
namespace {

struct Thing {
  std::string name;
  Rect bounds;
};

// Sparkles and smoke aside.
Rect DrawnBounds(const SceneObject& object, Rect start) {
  // The result starts from the given rectangle and only grows, so an object that draws nothing
  // still keeps the bounds of its collider.
  for (const Graphic* graphic : object.AllInChildren<Graphic>()) {
    if (!dynamic_cast<const ParticleSystem*>(graphic)) start = start.Union(graphic->Bounds());
  }
  return start;
}

SceneObject& Root() { return Scene::Current().Root(); }
std::vector<SceneObject*> Litter() { return MissionViewManager::Instance()->Object().Children(); }

// What a finger is meant to find where it stands: the windmill as it is drawn, and every other thing with a collider,
// shown or not, save the map itself and what walks, flies, blows about or is litter.
std::vector<Thing> StandingTapTargets() {
  std::vector<Thing> things;
  const SceneObject& windmill = *Root().Find("hub")->Parent();
  things.push_back({"the windmill", DrawnBounds(windmill, Root().Find("hub")->Get<Collider>().Bounds())});
  for (const Collider* collider : Root().AllInChildren<Collider>()) {
    const SceneObject& object = collider->Object();
    const std::string path = object.Path();
    // Litter has to be left out here because the test compares it with these targets: a piece
    // would be in both lists and be reported as lying on itself.
    if (object.Name() == "Taps" || object.FindInParents<MonsterView>() || object.FindInParents<CloudManager>() ||
        object.FindInParents<MissionViewManager>() || path.find("Hurricane") != std::string::npos ||
        path.find("Santa") != std::string::npos || path.find("Messenger") != std::string::npos) {
      continue;
    }
    things.push_back({path, DrawnBounds(object, collider->Bounds())});
  }
  return things;
}

std::vector<Thing> ScatteredPlants() {
  std::vector<Thing> plants;
  for (const TileGround* tile : Player::Instance()->GetAllTileGround()) {
    for (const Graphic* graphic : tile->Object().AllInChildren<Graphic>()) {
      // Only sprites that are really shown count as plants, whereas tap targets count even while
      // hidden.
      if (graphic->Object().Name() == "sprite" && graphic->Object().IsActiveInHierarchy()) {
        plants.push_back({graphic->Object().Path(), graphic->Bounds()});
      }
    }
  }
  return plants;
}

Thing PieceOfLitter(const SceneObject& piece) {
  return {piece.Path(),
          piece.Find("picture")->OwnGraphic()->Bounds().Union(piece.FindInChildren<Collider>()->Bounds())};
}

// An empty result means that nothing overlaps. An entry is told from itself by its address, so a
// list can be compared with itself; a clashing pair then appears twice, once from each side.
std::string Overlapping(const std::vector<Thing>& these, const std::vector<Thing>& those) {
  std::string found;
  for (const Thing& one : these) {
    for (const Thing& other : those) {
      if (&one != &other && one.bounds.Overlaps(other.bounds)) found += fmt::format("{} on {}\n", one.name, other.name);
    }
  }
  return found;
}

TEST(KeepClear, NoPlantOrLitterGrowsThroughOrLiesOnWhatTakesATap) {
  constexpr int kThreeCans = 1;
  constexpr int kPieces = 60;
  for (const auto& [name, planet] :
       {std::pair<const char*, void (*)()>{"bare", [] {}}, {"growing", GrowingPlanet}, {"lush", LushPlanet}}) {
    SCOPED_TRACE(name);
    // A new harness for each planet keeps the litter and plants of one round out of the next.
    GameHarness game;
    game.StartPlaying([planet] {
      planet();
      Player::Data().WindmillLevel = 40;
    });
    MissionData& mission = Player::Data().missionData;
    mission.StoredMissionCount = 1;
    mission.CurrentMissionID = kThreeCans;
    mission.TargetQuantities = 0;
    game.RunFor(2, 0.05f);
    // The mission is first left to start by itself, then its count is raised to 60 and the view
    // marked dirty, so that far more places are tried than a few cans would need.
    mission.TargetQuantities = kPieces;
    MissionViewManager::Instance()->SetViewDirty();
    game.RunFor(1, 0.05f);
    std::vector<Thing> litter;
    for (const SceneObject* piece : Litter()) litter.push_back(PieceOfLitter(*piece));
    // Without this, an empty list of litter would pass the overlap checks below.
    ASSERT_EQ(litter.size(), static_cast<size_t>(kPieces));

    const std::vector<Thing> targets = StandingTapTargets();
    EXPECT_EQ(Overlapping(ScatteredPlants(), targets), "");
    EXPECT_EQ(Overlapping(litter, targets), "");
    EXPECT_EQ(Overlapping(litter, litter), "");
    EXPECT_THAT(game.errors.lines, testing::IsEmpty());
  }
}

}  // namespace
}  // namespace pallidora
