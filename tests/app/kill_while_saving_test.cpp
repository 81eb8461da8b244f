// The built game is killed while it saves, again and again, and started anew on the same storage each time.
// PALLIDORA_KILLS sets the number of rounds, and PALLIDORA_KILL_SEED the moments of the kills.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <mutex>
#include <optional>
#include <random>
#include <system_error>
#include <thread>

#include "core/save/save_system.h"
#include "engine/base/files.h"
#include "platform/desktop/sqlite_preferences.h"
#include "support/environment.h"
#include "support/game_test.h"
#include "support/planets.h"

extern char** environ;

namespace pallidora {
namespace {

using Seconds = std::chrono::duration<double>;
using SteadyClock = std::chrono::steady_clock;

// What the game logs as a save begins, and once the save that the test asks for is on the disk.
constexpr std::string_view kSaveBegins = "##Save Record";
constexpr std::string_view kSaveReport = "Saved the planet of ";
// Long enough for a build with sanitizers on a busy machine to load the planet.
constexpr Seconds kPatience{90};

[[noreturn]] void ThrowErrno(const char* what) { throw std::system_error(errno, std::generic_category(), what); }

// The game as it is shipped, built beside this test, with no display or sound, and its log read line by line.
class GameProcess {
 public:
  explicit GameProcess(const std::filesystem::path& dataHome) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) ThrowErrno("pipe");
    output = ends[0];
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);

    std::vector<std::string> variables = {"XDG_DATA_HOME=" + dataHome.string(), "SDL_VIDEODRIVER=offscreen",
                                          "SDL_AUDIODRIVER=dummy", "PALLIDORA_SAVE_SECONDS=0.02"};
    const size_t ours = variables.size();
    for (char** variable = environ; *variable; ++variable) {
      const std::string_view text = *variable;
      const std::string_view name = text.substr(0, text.find('=') + 1);
      if (std::none_of(variables.begin(), variables.begin() + ours,
                       [&](const std::string& set) { return set.starts_with(name); }))
        variables.emplace_back(text);
    }
    std::vector<char*> environment;
    for (std::string& variable : variables) environment.push_back(variable.data());
    environment.push_back(nullptr);

    std::string program = (BakedFolder().parent_path() / "pallidora").string();
    char* arguments[] = {program.data(), nullptr};
    const int error = posix_spawn(&process, program.c_str(), &actions, nullptr, arguments, environment.data());
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);
    if (error != 0) {
      close(output);
      throw std::system_error(error, std::generic_category(), program);
    }
  }
  GameProcess(const GameProcess&) = delete;
  GameProcess& operator=(const GameProcess&) = delete;
  ~GameProcess() {
    if (process > 0) Kill();
    close(output);
  }

  // The next line of the log. None once the game has ended, or when it has said nothing for so long.
  std::optional<std::string> NextLine(Seconds patience = kPatience) {
    const auto deadline = SteadyClock::now() + patience;
    for (;;) {
      if (const size_t end = buffer.find('\n'); end != buffer.npos) {
        std::string line = buffer.substr(0, end);
        buffer.erase(0, end + 1);
        log += line + '\n';
        return line;
      }
      const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - SteadyClock::now()).count();
      pollfd waiting{.fd = output, .events = POLLIN, .revents = 0};
      const int ready = left > 0 ? poll(&waiting, 1, static_cast<int>(left)) : 0;
      if (ready < 0 && errno == EINTR) continue;
      if (ready <= 0) return std::nullopt;
      char chunk[4096];
      const ssize_t count = read(output, chunk, sizeof chunk);
      if (count <= 0) return std::nullopt;
      buffer.append(chunk, count);
    }
  }

  // True when it was still running, so that the kill ended it.
  bool Kill() {
    kill(process, SIGKILL);
    int status = 0;
    waitpid(process, &status, 0);
    process = -1;
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  }

  std::string LogTail() const {
    constexpr int kLines = 40;
    size_t from = log.size();
    for (int line = 0; line <= kLines && from != log.npos && from > 0; ++line) from = log.rfind('\n', from - 1);
    return from == log.npos ? log : log.substr(from + 1);
  }

  std::string log;  // every line read so far

 private:
  pid_t process = -1;
  int output = -1;
  std::string buffer;
};

// The store logs what it finds damaged, and the log is not made for threads.
std::mutex storeLock;

// A save's mark: the game's clock when it was made, in its own units.
std::int64_t MarkOf(const SaveData& save) { return save.playerData->GameTime.time_since_epoch().count(); }

struct Tally {
  int rounds = 0;
  int inside = 0;  // killed while a save was under way
  int last = 0;    // loaded the newest save that had begun
  int before = 0;  // the save under way was cut off, and the one before it loaded

  void Add(const Tally& other) {
    rounds += other.rounds;
    inside += other.inside;
    last += other.last;
    before += other.before;
  }
};

// What the game's log tells of its saves.
struct SaveLog {
  void Read(const std::string& line) {
    if (line.find(kSaveBegins) != line.npos) {
      ++begunSince;
      begun += reported.has_value();
      saveBegan = SteadyClock::now();
    } else if (const size_t at = line.find(kSaveReport); at != line.npos) {
      reported = std::stoll(line.substr(at + kSaveReport.size()));
      if (begunSince == 1) saveSeconds.push_back(Seconds(SteadyClock::now() - saveBegan).count());
      begunSince = 0;
    } else if (const bool isWarning = line.find("[warning]") != line.npos;
               (isWarning || line.find("[error]") != line.npos) && error.empty()) {
      // A start that finds the save damaged, repaired or unreadable says so.
      error = isWarning ? "the game logged a warning" : "the game logged an error";
    }
  }

  std::vector<double>& saveSeconds;      // how long each save took that was seen whole
  std::optional<std::int64_t> reported;  // the mark of the newest save that is on the disk
  int begunSince = 0;                    // saves begun after that one
  int begun = 0;                         // saves begun after the first one on the disk
  std::string error;
  SteadyClock::time_point saveBegan;
};

// Reads the log until the game has reported a save, and then begun so many more. Returns what went wrong, if anything.
std::string Play(GameProcess& process, SaveLog& log, int saves) {
  while (!log.reported || log.begun < saves) {
    const std::optional<std::string> line = process.NextLine();
    if (!line) return log.reported ? "the game stopped saving" : "the game never saved";
    log.Read(*line);
    if (!log.error.empty()) return log.error;
  }
  return "";
}

std::string Fault(std::string_view what, const GameProcess& process) {
  return fmt::format("{}. The end of its log:\n{}", what, process.LogTail());
}

// One planet on a storage folder of its own, whose game is killed and started again, round after round.
class Planet {
 public:
  Planet(const CachedPreferences::Values& values, std::uint32_t seed) : random(seed) {
    const std::scoped_lock writing(storeLock);
    std::filesystem::create_directory(storage);
    SqlitePreferences store(storage / "prefs.db");
    for (const auto& [key, value] : values) {
      if (const int* number = std::get_if<int>(&value)) {
        store.SetInt(key, *number);
      } else {
        store.SetString(key, std::get<std::string>(value));
      }
    }
    if (!store.Flush()) throw std::runtime_error("cannot write the first save");
    tiles = SaveSystem::load(store.GetString(SaveData::savePrefix)).tileGroundDatas.size();
  }

  // Starts the game, waits until it has saved at least once, kills it in one of its next few saves, and reads what
  // the storage holds. Returns what went wrong, if anything.
  std::string Round(Tally& tally) {
    GameProcess process(dataHome.Path());
    SaveLog log{.saveSeconds = saveSeconds};
    const auto fault = [&](std::string_view what) { return Fault(what, process); };
    if (std::string problem = Play(process, log, std::uniform_int_distribution(1, 4)(random)); !problem.empty())
      return fault(problem);
    std::this_thread::sleep_for(Seconds(std::uniform_real_distribution(0.0, KillWindow())(random)));
    if (!process.Kill()) return fault("the game ended by itself");
    while (const std::optional<std::string> line = process.NextLine()) log.Read(*line);
    if (!log.error.empty()) return fault(log.error);

    ++tally.rounds;
    tally.inside += log.begunSince > 0;
    std::int64_t stored = 0;  // the mark of the save that the next start finds
    try {
      const std::scoped_lock reading(storeLock);
      const SqlitePreferences store(storage / "prefs.db");
      const SaveData save = SaveSystem::load(store.GetString(SaveData::savePrefix));
      if (save.tileGroundDatas.size() != tiles || !save.eventManager) return fault("the stored save is not whole");
      for (const auto& entry : std::filesystem::directory_iterator(storage)) {
        if (entry.path().filename().string().find("damaged") != std::string::npos)
          return fault("the game set aside " + entry.path().filename().string());
      }
      stored = MarkOf(save);
    } catch (const std::exception& problem) {
      return fault(fmt::format("the stored save cannot be read: {}", problem.what()));
    }
    if (stored == *log.reported) {
      if (log.begunSince > 1) return fault("a save that had reached the disk is lost");
      ++(log.begunSince == 1 ? tally.before : tally.last);
    } else {
      if (stored < *log.reported) return fault("the stored save is older than the last one on the disk");
      if (log.begunSince == 0) return fault("the stored save is newer than any that the game began");
      ++tally.last;
    }
    return "";
  }

  // Starts the game once more, for the start that follows the last kill.
  std::string Reopen() {
    GameProcess process(dataHome.Path());
    SaveLog log{.saveSeconds = saveSeconds};
    const std::string problem = Play(process, log, 0);
    return problem.empty() ? "" : Fault(problem, process);
  }

 private:
  // As long as a save takes, so that the kills fall at every moment of one, and some just after it.
  double KillWindow() {
    if (saveSeconds.empty()) return 0.005;
    std::ranges::nth_element(saveSeconds, saveSeconds.begin() + saveSeconds.size() / 2);
    return saveSeconds[saveSeconds.size() / 2];
  }

  TemporaryFolder dataHome;
  std::filesystem::path storage = dataHome / "pallidora";
  std::mt19937 random;
  size_t tiles = 0;
  std::vector<double> saveSeconds;
};

// The loading screen holds each start for seconds, so several planets take their rounds side by side.
constexpr int kPlanets = 6;

using KillWhileSaving = GameTest;

TEST_F(KillWhileSaving, EachStartLoadsTheLastSaveOrTheOneBeforeIt) {
  const int rounds = FromEnvironment("PALLIDORA_KILLS", 24);
  const int seed = FromEnvironment("PALLIDORA_KILL_SEED", 1);
  // The game reads the wall clock, and should not catch up on a day between the save and its start.
  game.clock.Set(SystemClock().Now());
  game.PrepareSave(GrowingPlanet);

  const auto began = SteadyClock::now();
  std::vector<Tally> tallies(kPlanets);
  std::vector<std::string> faults(kPlanets);
  {
    std::vector<std::jthread> players;
    for (int planet = 0; planet < kPlanets; ++planet) {
      players.emplace_back([&, planet] {
        try {
          Planet world(game.platform.preferences.stored, seed * kPlanets + planet);
          for (int round = planet; round < rounds && faults[planet].empty(); round += kPlanets) {
            if (std::string fault = world.Round(tallies[planet]); !fault.empty())
              faults[planet] = fmt::format("Round {}: {}", round, fault);
          }
          if (faults[planet].empty()) faults[planet] = world.Reopen();
        } catch (const std::exception& problem) {
          faults[planet] = problem.what();
        }
      });
    }
  }
  Tally total;
  for (const Tally& tally : tallies) total.Add(tally);
  const auto failures = std::ranges::count_if(faults, [](const std::string& fault) { return !fault.empty(); });
  std::printf(
      "%d rounds on %d planets in %.1f s: %d killed while saving; %d loaded the last save, %d the one before "
      "it; %d failed\n",
      total.rounds, kPlanets, Seconds(SteadyClock::now() - began).count(), total.inside, total.last, total.before,
      static_cast<int>(failures));
  for (const std::string& fault : faults) {
    if (!fault.empty()) ADD_FAILURE() << fault;
  }
}

}  // namespace
}  // namespace pallidora
