#pragma once

#include <filesystem>

#include "engine/base/clock.h"
#include "platform/ad_networks.h"
#include "platform/desktop/ad_stage.h"

namespace pallidora {

// Asks the player through the presenter. A yes is kept for good. A "later" turns the clips off, and the question is
// put again at the first start a week after it, because no screen would let the player take it back.
class LocalConsentForm : public ConsentForm {
 public:
  // The file `record` exists once the player has agreed; a file beside it holds when they last said later.
  LocalConsentForm(std::filesystem::path record, AdStage& stage, ResultQueue& results, const Clock& clock);

  void UpdateInformation(bool underAgeOfConsent, Callback done) override;
  void ShowIfRequired(Callback done) override;
  bool CanRequestAds() const override { return agreed; }

  // Puts a waiting question to the presenter, as soon as there is one.
  void Advance();

 private:
  std::filesystem::path LaterRecord() const;
  bool WasPutOffLately() const;
  void Answer(bool agrees);
  void Report(Callback done);

  std::filesystem::path record;
  AdStage& stage;
  ResultQueue& results;
  const Clock& clock;
  bool agreed = false;
  Callback waiting;
};

}  // namespace pallidora
