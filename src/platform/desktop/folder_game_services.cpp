/*
 * Keeps saved games and scores as files in one folder. The file work is done within the call
 * itself, through WithFile, which checks that the player is signed in and turns exceptions into a
 * status; only the callback goes through the result queue. SignIn differs in that its check also
 * runs in the queued job. OpenSavedGame only settles conflicts, so it comes before ReadSavedGame,
 * which reads whichever version was left under the plain name.
 */
#include "platform/desktop/folder_game_services.h"

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <optional>
#include <utility>
#include <vector>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "platform/desktop/user_folders.h"
#include "platform/url_opener.h"

namespace pallidora {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kSavedGameExtension = ".sav";
constexpr std::string_view kScoreExtension = ".score";

// A file that was never written is empty; one that cannot be read is an error.
std::string Contents(const fs::path& file) {
  std::optional<std::string> bytes = ReadFile(file);
  if (!bytes && fs::exists(file)) throw std::runtime_error("cannot read " + file.string());
  return std::move(bytes).value_or("");
}

void Replace(const fs::path& file, std::string_view bytes) {
  if (!WriteFileAtomically(file, bytes)) throw std::runtime_error("cannot write " + file.string());
}

// For Save.sav, "Save (conflicted copy).sav" counts because a separator follows the shared start.
// "Save2.sav" does not, and neither does Save.sav itself, whose stem is no longer than the prefix.
bool IsConflictCopy(const fs::path& candidate, const fs::path& original) {
  constexpr std::string_view kSeparators = " .-_(";
  const std::string name = candidate.stem();
  const std::string prefix = original.stem();
  return candidate.extension() == original.extension() && name.size() > prefix.size() && name.starts_with(prefix) &&
         kSeparators.find(name[prefix.size()]) != kSeparators.npos;
}

// The versions that lose are renamed, never deleted: each is somebody's planet.
void ResolveConflicts(const fs::path& original, ConflictPolicy policy) {
  std::vector<fs::path> versions;
  for (const fs::directory_entry& entry : fs::directory_iterator(original.parent_path())) {
    // An empty copy is one that is still on its way.
    if (IsConflictCopy(entry, original) && entry.is_regular_file() && entry.file_size() > 0) versions.push_back(entry);
  }
  // Taking the maximum below needs at least one version.
  if (versions.empty()) return;

  const auto savedAt = [](const fs::path& file) { return fs::last_write_time(file); };
  // The newest copy wins unless the original may compete, which it does only under
  // MostRecentlySaved, where it also wins a tie. With an original from 10:00 and copies from 9:00
  // and 11:00, the 11:00 copy becomes the saved game.
  fs::path winner = std::ranges::max(versions, {}, savedAt);
  if (fs::exists(original)) {
    versions.push_back(original);
    if (policy == ConflictPolicy::MostRecentlySaved && savedAt(original) >= savedAt(winner)) winner = original;
  }
  // The losers, the original among them, move away before the winner takes the name, since the
  // last rename would overwrite an original still there. If a rename fails, the winner keeps its
  // own name and is found at the next opening. Where the original wins, the last rename changes
  // nothing.
  for (const fs::path& version : versions) {
    if (version != winner) fs::rename(version, UnusedPath(version.string() + ".superseded"));
  }
  fs::rename(winner, original);
}

// Nothing when the file is missing, empty or does not start with a number that fits. Parsing stops
// at the newline that ReportScore writes, so "120\n" gives 120.
std::optional<std::int64_t> ReadScore(const fs::path& file) {
  const std::string text = Contents(file);
  std::int64_t score = 0;
  if (std::from_chars(text.data(), text.data() + text.size(), score).ec != std::errc()) return std::nullopt;
  return score;
}

}  // namespace

FolderGameServices::FolderGameServices(fs::path folder, ResultQueue& results)
    : folder(std::move(folder)), results(results) {}

std::string FolderGameServices::FindObstacle() const {
  if (!active) return "the game services are not active";
  if (folder.empty()) return "no cloud_folder is set";
  // A missing folder is not created: it may be on a drive that is not mounted, with a saved game in it.
  std::error_code unreadable;
  // access returns nonzero on failure. Listing the folder for conflicts takes the read permission,
  // and reaching or replacing files in it takes the other two.
  if (!folder.is_absolute() || !fs::is_directory(folder, unreadable) || access(folder.c_str(), R_OK | W_OK | X_OK)) {
    return folder.string() + " is not the full path of a folder that can be written";
  }
  return "";
}

void FolderGameServices::SignIn(SignInCallback done) {
  // The folder is checked when the job runs, so this object has to live until then.
  results.Post([this, done = std::move(done)] {
    const std::string obstacle = FindObstacle();
    signedIn = obstacle.empty();
    if (!signedIn) LogInfo("Not signed in: {}", obstacle);
    done(signedIn, obstacle);
  });
}

SavedGameStatus FolderGameServices::WithFile(const std::string& name, std::string_view extension,
                                             const std::function<void(const fs::path&)>& work) const {
  if (!signedIn) return SavedGameStatus::AuthenticationError;
  if (name.empty()) return SavedGameStatus::BadInputError;
  try {
    // Checked again for each operation, because the folder can go away after signing in. That
    // gives an InternalError and leaves the player signed in.
    if (const std::string obstacle = FindObstacle(); !obstacle.empty()) throw std::runtime_error(obstacle);
    // The extension keeps a saved game and a leaderboard of the same name apart.
    work(folder / PercentEncode(name).append(extension));
    return SavedGameStatus::Success;
  } catch (const std::runtime_error& error) {
    // Filesystem errors are runtime errors too, so those thrown while resolving conflicts also end
    // here.
    LogWarning("Cloud folder: {}", error.what());
    return SavedGameStatus::InternalError;
  }
}

void FolderGameServices::OpenSavedGame(const std::string& name, ConflictPolicy policy, StatusCallback done) {
  const auto status =
      WithFile(name, kSavedGameExtension, [&](const fs::path& file) { ResolveConflicts(file, policy); });
  results.Post([done = std::move(done), status] { done(status); });
}

void FolderGameServices::ReadSavedGame(const std::string& name, ReadCallback done) {
  std::string bytes;
  // A game that was never saved reads as Success with no bytes; on failure the bytes stay empty as
  // well.
  const auto status = WithFile(name, kSavedGameExtension, [&](const fs::path& file) { bytes = Contents(file); });
  results.Post([done = std::move(done), status, bytes = std::move(bytes)] { done(status, bytes); });
}

void FolderGameServices::CommitSavedGame(const std::string& name, std::string bytes, StatusCallback done) {
  const auto status = WithFile(name, kSavedGameExtension, [&](const fs::path& file) { Replace(file, bytes); });
  results.Post([done = std::move(done), status] { done(status); });
}

void FolderGameServices::ReportScore(const std::string& leaderboardId, std::int64_t score, ScoreCallback done) {
  const auto status = WithFile(leaderboardId, kScoreExtension, [&](const fs::path& file) {
    // A missing score compares as less than any number, so the first report is written even when
    // it is negative. An equal or lower score leaves the file alone and still counts as a success.
    if (ReadScore(file) < score) Replace(file, std::to_string(score) + '\n');
  });
  results.Post([done = std::move(done), status] { done(status == SavedGameStatus::Success); });
}

}  // namespace pallidora
