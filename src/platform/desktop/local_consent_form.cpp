/*
 * Keeps the answer about ads in files and in the flags that the rest of the game reads.
 * UpdateInformation loads an earlier answer, ShowIfRequired then either reports at once or parks
 * its callback, and Advance asks once there is a presenter. Every path ends in Report, which posts
 * the callback without an error.
 */
#include "platform/desktop/local_consent_form.h"

#include <charconv>
#include <utility>

#include "engine/base/files.h"
#include "engine/base/log.h"

namespace pallidora {
namespace {

constexpr Duration kWeek = std::chrono::days{7};

}  // namespace

LocalConsentForm::LocalConsentForm(std::filesystem::path record, AdStage& stage, ResultQueue& results,
                                   const Clock& clock)
    : record(std::move(record)), stage(stage), results(results), clock(clock) {}

std::filesystem::path LocalConsentForm::LaterRecord() const { return record.string() + ".later"; }

// A clock that has been put back since makes the question due, rather than keeping it away for however long.
bool LocalConsentForm::WasPutOffLately() const {
  const std::optional<std::string> text = ReadFile(LaterRecord());
  Duration::rep ticks = 0;
  if (!text || std::from_chars(text->data(), text->data() + text->size(), ticks).ec != std::errc{}) return false;
  // The number is in ticks of Duration, as Answer writes it; another unit would misread existing
  // files. Put off three days ago, the question stays away; at exactly seven days it is due.
  const Duration since = clock.Now() - DateTime{Duration{ticks}};
  return since >= Duration{0} && since < kWeek;
}

void LocalConsentForm::UpdateInformation(bool /*underAgeOfConsent*/, Callback done) {
  std::error_code unreadable;
  // The file's existence is the consent, whatever it holds. One that cannot be checked counts as
  // no consent.
  agreed = agreed || std::filesystem::exists(record, unreadable);
  if (!agreed && WasPutOffLately()) stage.declined = true;
  Report(std::move(done));
}

void LocalConsentForm::ShowIfRequired(Callback done) {
  if (agreed || stage.declined) return Report(std::move(done));
  waiting = std::move(done);
}

void LocalConsentForm::Advance() {
  if (!waiting || !stage.Presenter()) return;
  // Emptying the waiting callback keeps the next Advance from asking again while the question is
  // open.
  stage.Presenter()->AskConsent([this, done = std::exchange(waiting, nullptr)](bool agrees) {
    Answer(agrees);
    Report(done);
  });
}

void LocalConsentForm::Answer(bool agrees) {
  // The answer holds for this run even when writing it fails below.
  agreed = agrees;
  stage.declined = !agrees;
  if (agrees) {
    if (!WriteFileAtomically(record, "agreed\n")) LogWarning("The consent to ads will be asked for again");
    std::error_code missing;
    std::filesystem::remove(LaterRecord(), missing);
  } else if (!WriteFileAtomically(LaterRecord(), std::to_string(clock.Now().time_since_epoch().count()))) {
    LogWarning("The question about ads will be asked again at the next start");
  }
}

void LocalConsentForm::Report(Callback done) {
  results.Post([done = std::move(done)] { done(std::nullopt); });
}

}  // namespace pallidora
