/*
 * Fills the hint's slots from a tutorial's pictures and texts, and hides the slots that have no
 * picture.
 */
#include "events/campaigns/collect_event_hint.h"

#include "engine/templates/template_binder.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "foundation/image_loader.h"
#include "foundation/tables/event_rows.h"
#include "foundation/text/localize.h"

namespace pallidora {

PALLIDORA_COMPONENT(CollectEventHint);

void CollectEventHint::Bind(TemplateBinder& bind) {
  bind("slots", slots);
  bind.All("HintImage", HintImage);
  bind.All("HintText", HintText);
}

void CollectEventHint::SetData(const CampaignTutorial& tutorial) {
  // The same index runs through the slots, widgets, pictures and texts, so each picture needs a
  // text and each slot an image and a label.
  for (size_t i = 0; i < slots.size(); ++i) {
    slots[i]->SetActive(i < tutorial.TutorialImage.size());
    if (!slots[i]->IsActive()) continue;
    HintImage[i]->SetSprite(ImageLoader::LoadHintImage(tutorial.TutorialImage[i]));
    HintText[i]->SetText(Localize(tutorial.TutorialText[i]));
  }
}

}  // namespace pallidora
