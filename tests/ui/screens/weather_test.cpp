#include <set>

#include "core/weather/weather_manager.h"
#include "engine/widgets/image.h"
#include "foundation/image_loader.h"
#include "foundation/tables/table_manager.h"
#include "support/game_test.h"
#include "ui/framework/ui_manager.h"

namespace pallidora {
namespace {

using testing::IsSubsetOf;
using testing::SizeIs;
using testing::UnorderedElementsAreArray;

class WeatherPanel : public GameTest {
 protected:
  // A rainy night.
  void SetUp() override {
    game.clock.Set(MakeDateTime(2026, 12, 26, 22));
    game.StartPlaying();
    WeatherManager::SetCurrentWeather(WeatherType::RAINY);
  }

  // The pictures the panel shows under "these creatures like it".
  std::vector<std::string> Shown() {
    UI().Open(UITAG::Weather);
    game.Frame();
    std::vector<std::string> pictures;
    for (const SceneObject* slot : game.Find("Weather/animalImage")->Children()) {
      if (slot->IsActiveInHierarchy()) pictures.push_back(slot->Get<Image>().GetSprite()->path);
    }
    UI().CloseCurrentOpenedUIStack();
    game.Frame();
    return pictures;
  }

  static std::string Silhouette(int species) { return ImageLoader::LoadAnimalIconImage(species, "_Undiscover")->path; }
};

// Creatures that like the rain or the night are shown as silhouettes, three at a time and never one twice.
TEST_F(WeatherPanel, ShowsUpToThreeDifferentCreaturesThatLikeTheWeatherOrTheTimeOfDay) {
  std::set<std::string> liking;
  for (const MonsterTableData& row : Tables()._MonsterTable) {
    if (row.Weather == WeatherType::RAINY || row.DayAndNight == DayAndNightType::NIGHT)
      liking.insert(Silhouette(row.id));
  }
  ASSERT_GT(liking.size(), 3u);
  std::set<std::string> seen;
  for (int opening = 0; opening < 30; ++opening) {
    const std::vector<std::string> shown = Shown();
    EXPECT_THAT(shown, SizeIs(3));
    EXPECT_THAT(std::set(shown.begin(), shown.end()), SizeIs(shown.size()));
    seen.insert(shown.begin(), shown.end());
  }
  EXPECT_THAT(seen, IsSubsetOf(liking));
  EXPECT_GT(seen.size(), 3u);

  // Only one creature likes the rain and one the night: two pictures, and the third place empty.
  const auto edit = [](const MonsterTableData& row) -> MonsterTableData& { return const_cast<MonsterTableData&>(row); };
  for (const MonsterTableData& row : Tables()._MonsterTable) {
    edit(row).Weather = WeatherType::SUNNY;
    edit(row).DayAndNight = DayAndNightType::DAY;
  }
  edit(Tables().GetMonsterTableByID(1)).Weather = WeatherType::RAINY;
  edit(Tables().GetMonsterTableByID(2)).DayAndNight = DayAndNightType::NIGHT;
  EXPECT_THAT(Shown(), UnorderedElementsAreArray({Silhouette(1), Silhouette(2)}));
}

}  // namespace
}  // namespace pallidora
