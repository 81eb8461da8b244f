/*
 * Fills the loading screen with a random animal, its matching colour and a tip, and later fades it
 * out. OpenUI does the filling, with SetLoadingType swapping the animal and the background
 * together. CloseUI tells the animal to finish and starts FadeOut, so the object stays active
 * until the fade is done.
 */
#include "ui/framework/ui_loading.h"

#include "engine/animation/animator.h"
#include "engine/templates/template_binder.h"
#include "engine/widgets/widget.h"
#include "foundation/tables/table_manager.h"
#include "foundation/text/localize.h"
#include "ui/framework/ui_text_type_effect.h"

namespace pallidora {
namespace {

std::string RandomTip() {
  int count = 0;
  // The number of tips found serves as the range of offsets, so the tips have to fill the ids from
  // the first one on without a gap: three tips give offsets 0 to 2.
  for (int id = Text::FirstLoadingTip; id <= Text::LastLoadingTip; ++id) {
    count += Tables()._LocalizationTextTable.contains(id);
  }
  return TableManager::ReplaceEnter(Localize(Text::FirstLoadingTip + Random::Between(0, count - 1)));
}

}  // namespace

PALLIDORA_COMPONENT(UILoading);

void UILoading::Bind(TemplateBinder& bind) {
  bind("background", background);
  bind("tipsText", tipsText);
  bind("animalLocate", animalLocate);
  bind.Required("animals", loadingAnimal);
  bind.Required("colors", loadingBgColor);
  // The two lists are read with one index in SetLoadingType, so they have to match in length.
  if (loadingAnimal.size() != loadingBgColor.size()) bind.Node().Fail("each animal needs a colour");
}

void UILoading::OpenUI() {
  Object().SetActive(true);
  SetLoadingType(Random::Between(0, std::ssize(loadingAnimal) - 1));
  tipsText->SetText(RandomTip());
}

void UILoading::SetLoadingType(int index) {
  // An index past the end keeps the animal and colour already shown.
  if (index >= std::ssize(loadingAnimal)) return;
  animalLocate->DestroyChildren();
  background->surface.fill = loadingBgColor[index];
  loadingAnimal[index].Instantiate(*animalLocate);
}

void UILoading::CloseUI() {
  if (Animator* animal = animalLocate->FindInChildren<Animator>()) animal->SetBool("End", true);
  Run(FadeOut());
}

Sequence UILoading::FadeOut() {
  constexpr int kSteps = 20;
  // Twenty steps of 0.05 s make a fade of about one second; after step 10 the alpha is 0.5.
  for (int step = 1; step <= kSteps; ++step) {
    co_await Seconds(0.05f);
    Object().SetAlpha(1 - static_cast<float>(step) / kSteps);
  }
  Object().SetActive(false);
}

}  // namespace pallidora
