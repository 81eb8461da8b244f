/*
 * Fakes the game services with saves, scores and sign-in held in memory. Each request is recorded
 * and answered through the ResultQueue. The saved game calls pass their status through Checked, so
 * being signed in decides first and the status set by the test second.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/game_services.h"
#include "platform/result_queue.h"

namespace pallidora {

// An account in memory. As on a new desktop, signing in fails until the test sets `signInSucceeds`.
class FakeGameServices : public GameServices {
 public:
  explicit FakeGameServices(ResultQueue& results) : results(results) {}

  void Activate() override { activated = true; }
  void SignIn(SignInCallback done) override {
    ++signInRequests;
    results.Post([this, done] {
      // Decided on delivery, not on request. Both Activate and signInSucceeds are needed, and a
      // refusal also ends an earlier sign-in.
      signedIn = activated && signInSucceeds;
      done(signedIn, signedIn ? "" : "refused");
    });
  }
  bool IsSignedIn() const override { return signedIn; }

  void OpenSavedGame(const std::string&, ConflictPolicy policy, StatusCallback done) override {
    opens.push_back(policy);
    // The status is fixed when the call is made, so a later sign-in does not alter the answer.
    results.Post([done, status = Checked(openStatus)] { done(status); });
  }
  void ReadSavedGame(const std::string& name, ReadCallback done) override {
    const SavedGameStatus status = Checked(readStatus);
    // A missing save is no error: it yields Success with empty bytes. Failures yield empty bytes
    // too.
    const bool found = status == SavedGameStatus::Success && savedGames.contains(name);
    results.Post([done, status, bytes = found ? savedGames[name] : ""] { done(status, bytes); });
  }
  void CommitSavedGame(const std::string& name, std::string bytes, StatusCallback done) override {
    ++commits;
    const SavedGameStatus status = Checked(commitStatus);
    // The save is stored at once, before the callback runs. After a failure the old bytes remain.
    if (status == SavedGameStatus::Success) savedGames[name] = std::move(bytes);
    results.Post([done, status] { done(status); });
  }

  void ReportScore(const std::string&, std::int64_t score, ScoreCallback done) override {
    // Recorded even when signed out; only the reported success differs.
    scores.push_back(score);
    results.Post([done, success = signedIn] { done(success); });
  }

  bool signInSucceeds = false;
  SavedGameStatus openStatus = SavedGameStatus::Success;
  SavedGameStatus readStatus = SavedGameStatus::Success;
  SavedGameStatus commitStatus = SavedGameStatus::Success;
  std::map<std::string, std::string> savedGames;

  bool activated = false;
  bool signedIn = false;
  int signInRequests = 0;
  int commits = 0;
  std::vector<ConflictPolicy> opens;
  std::vector<std::int64_t> scores;

 private:
  SavedGameStatus Checked(SavedGameStatus status) const {
    return signedIn ? status : SavedGameStatus::AuthenticationError;
  }

  ResultQueue& results;
};

}  // namespace pallidora
