#include "platform/clients/LocalGameServices.h"

#include <algorithm>

#include "platform/core/Text.h"
#include "platform/storage/Json.h"

namespace vuzevoz {
namespace {

using Status = SavedGameRequestStatus;

constexpr std::string_view leaderboardsFile = "leaderboards.json";
constexpr std::string_view achievementsFile = "achievements.json";
constexpr std::size_t scoresKept = 3;
constexpr double unlocked = 100;

void ReadEntry(const Json& entry, double& progress) {
  progress = std::clamp(entry.get<double>(), 0.0, unlocked);
}

void ReadEntry(const Json& entry, std::vector<std::int64_t>& scores) {
  if (!entry.is_array() || entry.size() > scoresKept ||
      !std::ranges::all_of(entry, &Json::is_number_integer)) {
    throw std::runtime_error("a leaderboard is not a short list of whole numbers");
  }
  entry.get_to(scores);
}

template <class Table>
Table ReadTable(const std::string& path) {
  if (!Files::Exists(path)) return {};
  try {
    Table table;
    const Json json = ParseJsonObject(Files::Read(path));
    for (const auto& [id, entry] : json.items()) ReadEntry(entry, table[id]);
    return table;
  } catch (const std::exception& error) {
    Files::KeepAside(path, error.what());
    return {};
  }
}

template <class Table, class Change>
void ChangeTable(const Files& folder, std::string_view file, Change change) {
  const std::string path = folder.Path(file);
  const Table before = ReadTable<Table>(path);
  Table table = before;
  change(table);
  if (table != before) folder.Write(path, JsonText(table));
}

}  // namespace

void LocalGameServices::Authenticate(std::function<void(SignInStatus)> done) {
  mailbox.Post([this, done = std::move(done)] {
    try {
      if (!faults.signIn) {
        folder.Prepare();
        savedGames.Prepare();
        signedIn = true;
      }
    } catch (const std::exception& error) {
      Log::Warning("Game services: {}", error.what());
    }
    done(signedIn ? SignInStatus::Success : SignInStatus::InternalError);
  });
}

Status LocalGameServices::Serve(bool fault, const std::function<void()>& work) const {
  if (!signedIn) return Status::AuthenticationError;
  if (fault) return Status::InternalError;
  try {
    work();
    return Status::Success;
  } catch (const std::exception& error) {
    Log::Error("Game services: {}", error.what());
    return Status::InternalError;
  }
}

Status LocalGameServices::ServeSavedGame(const std::string& name, bool fault,
                                         const std::function<void()>& work) const {
  return IsPlainName(name) ? Serve(fault, work) : Status::BadInputError;
}

void LocalGameServices::Report(std::function<void()> work, Reported done) {
  mailbox.Post([this, work = std::move(work), done = std::move(done)] {
    done(Serve(false, work) == Status::Success);
  });
}

void LocalGameServices::ReportScore(const std::string& leaderboard, std::int64_t score, Reported done) {
  const auto enter = [leaderboard, score](LeaderboardScores& table) {
    auto& scores = table[leaderboard];
    if (std::ranges::find(scores, score) == scores.end()) scores.push_back(score);
    std::ranges::sort(scores, std::greater{});
    scores.resize(std::min(scores.size(), scoresKept));
  };
  Report([this, enter] { ChangeTable<LeaderboardScores>(folder, leaderboardsFile, enter); }, std::move(done));
}

void LocalGameServices::ChangeProgress(const std::string& achievement,
                                       const std::function<double(double)>& change) const {
  ChangeTable<AchievementProgress>(folder, achievementsFile, [&](AchievementProgress& table) {
    double& progress = table[achievement];
    progress = std::clamp(change(progress), progress, unlocked);
  });
}

void LocalGameServices::ReportProgress(const std::string& achievement, double progress, Reported done) {
  Report([=, this] { ChangeProgress(achievement, [progress](double) { return progress; }); },
         std::move(done));
}

// Here every incremental achievement has a hundred steps.
void LocalGameServices::IncrementAchievement(const std::string& achievement, int steps, Reported done) {
  Report([=, this] { ChangeProgress(achievement, [steps](double before) { return before + steps; }); },
         std::move(done));
}

void LocalGameServices::ShowLeaderboards() {
  Report([this] { screens.OpenLeaderboards(ReadTable<LeaderboardScores>(folder.Path(leaderboardsFile))); },
         [](bool) {});
}

void LocalGameServices::ShowAchievements() {
  Report([this] { screens.OpenAchievements(ReadTable<AchievementProgress>(folder.Path(achievementsFile))); },
         [](bool) {});
}

void LocalGameServices::OpenSavedGame(const std::string& name, SavedGameDone done) {
  mailbox.Post([this, name, done = std::move(done)] {
    done(ServeSavedGame(name, faults.cloudOpen, [this] { savedGames.Prepare(); }), {name});
  });
}

void LocalGameServices::ReadSavedGame(const SavedGameMetadata& game, DataRead done) {
  mailbox.Post([this, game, done = std::move(done)] {
    std::string bytes;
    const Status status = ServeSavedGame(game.name, faults.cloudRead, [&] {
      if (const std::string path = savedGames.Path(game.name); Files::Exists(path)) bytes = Files::Read(path);
    });
    done(status, bytes);
  });
}

void LocalGameServices::CommitSavedGame(const SavedGameMetadata& game, const std::string& description,
                                        const std::string& bytes, SavedGameDone done) {
  mailbox.Post([=, this, done = std::move(done)] {
    const Status status = ServeSavedGame(game.name, faults.cloudCommit, [&] {
      savedGames.Write(savedGames.Path(game.name), bytes);
      folder.Write(folder.Path(game.name + ".description"), description);
    });
    done(status, game);
  });
}

}  // namespace vuzevoz
