#include "platform/desktop/local_consent_form.h"

#include <utility>

#include "engine/base/files.h"
#include "engine/base/log.h"

namespace pallidora {

LocalConsentForm::LocalConsentForm(std::filesystem::path record, AdStage& stage, ResultQueue& results)
    : record(std::move(record)), stage(stage), results(results) {}

void LocalConsentForm::UpdateInformation(bool /*underAgeOfConsent*/, Callback done) {
  std::error_code unreadable;
  agreed = agreed || std::filesystem::exists(record, unreadable);
  Report(std::move(done));
}

void LocalConsentForm::ShowIfRequired(Callback done) {
  if (agreed || stage.declined) return Report(std::move(done));
  waiting = std::move(done);
}

void LocalConsentForm::Advance() {
  if (!waiting || !stage.Presenter()) return;
  stage.Presenter()->AskConsent([this, done = std::exchange(waiting, nullptr)](bool agrees) {
    Answer(agrees);
    Report(done);
  });
}

void LocalConsentForm::Answer(bool agrees) {
  agreed = agrees;
  stage.declined = !agrees;
  if (agrees && !WriteFileAtomically(record, "agreed\n")) LogWarning("The consent to ads will be asked for again");
}

void LocalConsentForm::Report(Callback done) {
  results.Post([done = std::move(done)] { done(std::nullopt); });
}

}  // namespace pallidora
