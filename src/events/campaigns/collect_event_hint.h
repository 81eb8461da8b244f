#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace pallidora {

class Image;
class Label;
struct CampaignTutorial;

// The up to three pictures and texts that explain a table-driven campaign.
class CollectEventHint final : public Component {
 public:
  void SetData(const CampaignTutorial& tutorial);
  void Show() { Object().SetActive(true); }
  void Close() { Object().SetActive(false); }

  void Bind(TemplateBinder& bind) override;

 private:
  std::vector<Handle<SceneObject>> slots;
  std::vector<Handle<Image>> HintImage;
  std::vector<Handle<Label>> HintText;
};

}  // namespace pallidora
