#pragma once

#include <filesystem>
#include <string>

namespace pallidora {

// Links and the ids of outside services. assets/settings.ini explains each of them.
struct Settings {
  // Takes the values that `file` names and keeps the others. Throws DataError with the file and line of a mistake.
  void Read(const std::filesystem::path& file);

  std::string storePageUrl;
  std::string aboutUrl;
  std::string termsOfUseUrl;
  std::string privacyPolicyUrl;
  std::string socialPageUrl;
  std::string photoProfileUrl;
  std::string feedbackMailAddress;

  std::string adUnitId;
  std::string mediationAppKey;
  std::string leaderboardId;

  std::string cloudFolder;
};

}  // namespace pallidora
