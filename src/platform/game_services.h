#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace pallidora {

enum class SavedGameStatus { Success, AuthenticationError, BadInputError, InternalError };

// The status as the log spells it.
constexpr std::string_view StatusName(SavedGameStatus status) {
  switch (status) {
    case SavedGameStatus::Success:
      return "Success";
    case SavedGameStatus::AuthenticationError:
      return "AuthenticationError";
    case SavedGameStatus::BadInputError:
      return "BadInputError";
    case SavedGameStatus::InternalError:
      break;
  }
  return "InternalError";
}

// Which version stands when two devices have written the same saved game.
enum class ConflictPolicy {
  ChooseUnmerged,  // the version that could not be merged into the original
  MostRecentlySaved,
};

// The player's account: sign-in, cloud saved games and leaderboards. Every result arrives in a later frame.
class GameServices {
 public:
  using SignInCallback = std::function<void(bool success, const std::string& reason)>;
  using StatusCallback = std::function<void(SavedGameStatus)>;
  using ReadCallback = std::function<void(SavedGameStatus, const std::string& bytes)>;
  using ScoreCallback = std::function<void(bool success)>;

  virtual ~GameServices() = default;

  // Configures the client, with saved games enabled. Signing in fails until then.
  virtual void Activate() = 0;
  virtual void SignIn(SignInCallback done) = 0;
  virtual bool IsSignedIn() const = 0;

  // Settles any conflict ahead of a read or a commit. A game that was never written opens, and reads as empty.
  virtual void OpenSavedGame(const std::string& name, ConflictPolicy policy, StatusCallback done) = 0;
  virtual void ReadSavedGame(const std::string& name, ReadCallback done) = 0;
  virtual void CommitSavedGame(const std::string& name, std::string bytes, StatusCallback done) = 0;

  virtual void ReportScore(const std::string& leaderboardId, std::int64_t score, ScoreCallback done) = 0;
};

}  // namespace pallidora
