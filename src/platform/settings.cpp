/*
 * Fills Settings from text with one "name = value" per line. Read trims each line, looks its name
 * up in a table that ties names to members, and assigns the value through the member pointer it
 * finds.
 */
#include "platform/settings.h"

#include <algorithm>
#include <sstream>
#include <string_view>

#include "engine/base/data_error.h"
#include "engine/base/files.h"

namespace pallidora {
namespace {

struct Field {
  std::string_view name;
  std::string Settings::*member;
};

// A new member of Settings needs a row here too, or Read rejects its name as unknown.
constexpr Field kFields[] = {
    {"store_page_url", &Settings::storePageUrl},
    {"about_url", &Settings::aboutUrl},
    {"terms_of_use_url", &Settings::termsOfUseUrl},
    {"privacy_policy_url", &Settings::privacyPolicyUrl},
    {"social_page_url", &Settings::socialPageUrl},
    {"photo_profile_url", &Settings::photoProfileUrl},
    {"feedback_mail_address", &Settings::feedbackMailAddress},
    {"ad_unit_id", &Settings::adUnitId},
    {"mediation_app_key", &Settings::mediationAppKey},
    {"leaderboard_id", &Settings::leaderboardId},
    {"cloud_folder", &Settings::cloudFolder},
};

// The result points into `text`, which must outlive it. "\r" is trimmed because getline removes
// only "\n" and would leave it on files with Windows line ends.
std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r";
  const size_t first = text.find_first_not_of(kSpace);
  return first == text.npos ? "" : text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

}  // namespace

void Settings::Read(const std::filesystem::path& file) {
  std::istringstream lines(ReadAsset(file));
  std::string rawLine;
  for (int number = 1; std::getline(lines, rawLine); ++number) {
    const std::string_view line = Trimmed(rawLine);
    // A "#" starts a comment only at the head of a line; further on it belongs to the value.
    if (line.empty() || line.starts_with('#')) continue;

    // The first "=" splits the line, so a URL may contain more of them: "a = b?c=d" gives "b?c=d".
    const size_t equals = line.find('=');
    if (equals == line.npos) throw DataError("{}:{}: expected \"name = value\"", file.string(), number);
    const std::string_view name = Trimmed(line.substr(0, equals));
    const auto field = std::ranges::find(kFields, name, &Field::name);
    if (field == std::end(kFields)) throw DataError("{}:{}: no setting \"{}\"", file.string(), number, name);
    // If a name comes twice the last one wins. Lines ahead of a mistake have already been stored
    // when Read throws.
    this->*field->member = Trimmed(line.substr(equals + 1));
  }
}

}  // namespace pallidora
