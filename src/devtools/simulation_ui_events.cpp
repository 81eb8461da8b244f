/*
 * Connects the balance panel's widgets to the simulation. The dropdown lists the recipes, and a
 * selection both sets the simulation's strategy and copies the recipe's water values into the
 * global constants, where they affect the whole game. The toggle turns automatic play on and off,
 * and the music button steps through a list of tracks.
 */
#include "devtools/parameter_facade.h"
#include "devtools/simulation_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/templates/template_binder.h"
#include "engine/widgets/dropdown.h"
#include "engine/widgets/toggle.h"
#include "foundation/global_define.h"

namespace pallidora {
namespace {

// The controls of the balance panel.
class SimulationUIEvents final : public Component {
 public:
  void Bind(TemplateBinder& bind) override {
    bind.Value("shown", isShown);
    bind.Required("musics", musics);
    bind("toggleIsSimulate", toggleIsSimulate);
    bind("dropDown", dropDown);
    bind("musicButton/label", musicButtonText);
    bind.Action("on8HrsButtonClicked", on8HrsButtonClicked);
    bind.Action("onIsSimulateButtonToggled", &SimulationUIEvents::onIsSimulateButtonToggled);
    bind.Action("onSelectSimulateStrategy", &SimulationUIEvents::onSelectSimulateStrategy);
    bind.Action("onChangeMusic", &SimulationUIEvents::onChangeMusic);
  }

 private:
  void Start() override {
    Object().SetActive(isShown);
    // A hidden panel does not need its options, so the recipes are read only when it is shown.
    if (isShown) resetStrategyOption();
  }

  static void on8HrsButtonClicked() { ParameterFacade::GameUpdate(19'200); }

  void onIsSimulateButtonToggled() { SimulationManager::Instance()->isAutoSimulate = toggleIsSimulate->IsOn(); }

  void resetStrategyOption() {
    const std::vector<RecipeItem>& recipes = SimulationManager::Instance()->simprop.recipe;
    dropDown->ClearOptions();
    LogInfo("Recipe Count : {}", recipes.size());
    // Options are added in recipe order, since the dropdown's value is later used as the index
    // into that same list.
    for (const RecipeItem& recipe : recipes) dropDown->AddOption(recipe.memo);
  }

  void onSelectSimulateStrategy() {
    LogInfo("on select simulate strategy : value {}", dropDown->Value());
    SimulationManager& simulation = *SimulationManager::Instance();
    // The index has to be stored first: CheckRecipe and Selected both read it.
    simulation.simprop.selected_recipe = dropDown->Value();
    simulation.CheckRecipe();

    const RecipeItem& recipe = simulation.simprop.Selected();
    // The energy cost is not among the copied values; the simulation reads it from the selected
    // recipe as its stopping level.
    GlobalDefine& constants = *GlobalDefine::Instance();
    constants.WaterConsumeSubtractionRiverEffect = recipe.water_inc_const_river;
    constants.WaterConsumeMultiplierRiverEffect = recipe.water_inc_rate_river;
    constants.WaterConsumeAddendDesertEffect = recipe.water_dec_const_desert;
    constants.WaterConsumeMultiplierDesertEffect = recipe.water_dec_rate_desert;
  }

  void onChangeMusic() {
    // A clip that is not in the list gives the list's size as its index.
    const size_t current = std::ranges::find(musics, audioSource.Clip()) - musics.begin();
    // The cap makes an unknown clip lead to the first track. With three tracks, index 2 gives 3
    // and an unknown clip gives min(4, 3) = 3; both wrap to 0. Uncapped, the unknown clip would
    // land on 1.
    const size_t position = std::min(current + 1, musics.size());
    audioSource.SetClip(musics[position % musics.size()]);
    audioSource.loop = true;
    audioSource.Play();
    musicButtonText->SetText(fmt::format("Current:{}", position));
  }

  Handle<Toggle> toggleIsSimulate;
  Handle<Dropdown> dropDown;
  Handle<Label> musicButtonText;
  AudioSource audioSource;
  std::vector<std::string> musics;
  bool isShown = false;
};

}  // namespace

PALLIDORA_COMPONENT(SimulationUIEvents);

}  // namespace pallidora
