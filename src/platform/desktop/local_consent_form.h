#pragma once

#include <filesystem>

#include "platform/ad_networks.h"
#include "platform/desktop/ad_stage.h"

namespace pallidora {

// Asks the player through the presenter. A yes is kept for good. A no turns the clips off for this run only, because
// no screen would let the player take it back.
class LocalConsentForm : public ConsentForm {
 public:
  // The file `record` exists once the player has agreed.
  LocalConsentForm(std::filesystem::path record, AdStage& stage, ResultQueue& results);

  void UpdateInformation(bool underAgeOfConsent, Callback done) override;
  void ShowIfRequired(Callback done) override;
  bool CanRequestAds() const override { return agreed; }

  // Puts a waiting question to the presenter, as soon as there is one.
  void Advance();

 private:
  void Answer(bool agrees);
  void Report(Callback done);

  std::filesystem::path record;
  AdStage& stage;
  ResultQueue& results;
  bool agreed = false;
  Callback waiting;
};

}  // namespace pallidora
