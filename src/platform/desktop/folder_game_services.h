#pragma once

#include <filesystem>

#include "platform/game_services.h"
#include "platform/result_queue.h"

namespace pallidora {

// Game services whose cloud is a folder, which the player may have some other program sync between computers.
// The saved game "Save" is the file Save.sav. Such programs leave a conflict as a second file whose name starts the
// same, like "Save (conflicted copy).sav"; that is the unmerged version.
class FolderGameServices : public GameServices {
 public:
  // Signing in fails when `folder` is empty, or is not a folder that can be written.
  FolderGameServices(std::filesystem::path folder, ResultQueue& results);

  void Activate() override { active = true; }
  void SignIn(SignInCallback done) override;
  bool IsSignedIn() const override { return signedIn; }
  void OpenSavedGame(const std::string& name, ConflictPolicy policy, StatusCallback done) override;
  void ReadSavedGame(const std::string& name, ReadCallback done) override;
  void CommitSavedGame(const std::string& name, std::string bytes, StatusCallback done) override;
  void ReportScore(const std::string& leaderboardId, std::int64_t score, ScoreCallback done) override;

 private:
  // Empty when the folder is usable.
  std::string FindObstacle() const;
  // Runs `work` on the file that stands for `name`, and turns whatever goes wrong into a status.
  SavedGameStatus WithFile(const std::string& name, std::string_view extension,
                           const std::function<void(const std::filesystem::path&)>& work) const;

  std::filesystem::path folder;
  ResultQueue& results;
  bool active = false;
  bool signedIn = false;
};

}  // namespace pallidora
