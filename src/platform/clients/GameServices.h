// Sign-in, leaderboards, achievements and saved games. Every request completes later, on the game thread,
// between frames.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace vuzevoz {

enum class SignInStatus { Success, InternalError, Canceled };
enum class SavedGameRequestStatus {
  Success,
  TimeoutError,
  InternalError,
  AuthenticationError,
  BadInputError
};

constexpr const char* StatusName(SavedGameRequestStatus status) {
  switch (status) {
    case SavedGameRequestStatus::Success: return "Success";
    case SavedGameRequestStatus::TimeoutError: return "TimeoutError";
    case SavedGameRequestStatus::InternalError: return "InternalError";
    case SavedGameRequestStatus::AuthenticationError: return "AuthenticationError";
    case SavedGameRequestStatus::BadInputError: break;
  }
  return "BadInputError";
}

// An opened saved game.
struct SavedGameMetadata {
  std::string name;
};

class GameServices {
 public:
  using Reported = std::function<void(bool succeeded)>;
  using SavedGameDone = std::function<void(SavedGameRequestStatus, const SavedGameMetadata&)>;
  using DataRead = std::function<void(SavedGameRequestStatus, const std::string& bytes)>;

  virtual ~GameServices() = default;

  virtual void Authenticate(std::function<void(SignInStatus)> done) = 0;
  [[nodiscard]] virtual bool IsAuthenticated() const = 0;

  virtual void ReportScore(const std::string& leaderboard, std::int64_t score, Reported done) = 0;
  // A progress of 100 unlocks the achievement.
  virtual void ReportProgress(const std::string& achievement, double progress, Reported done) = 0;
  virtual void IncrementAchievement(const std::string& achievement, int steps, Reported done) = 0;
  virtual void ShowLeaderboards() = 0;
  virtual void ShowAchievements() = 0;

  // Opens from the cache, or else the network. Of versions in conflict, the longest played wins.
  virtual void OpenSavedGame(const std::string& name, SavedGameDone done) = 0;
  // A saved game that was never committed reads as no bytes.
  virtual void ReadSavedGame(const SavedGameMetadata& game, DataRead done) = 0;
  virtual void CommitSavedGame(const SavedGameMetadata& game, const std::string& description,
                               const std::string& bytes, SavedGameDone done) = 0;

  // The application is ending, and whatever the client has put off can wait no longer.
  virtual void Shutdown() {}
};

}  // namespace vuzevoz
