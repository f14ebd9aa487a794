/*
 * Keeps scores, achievement progress and saved games in local files, and answers each request
 * through the mailbox. A report changes a table in memory and also queues the change. Refresh then
 * reads the file again, replays the queue on what it found and stores the result, and it empties
 * the queue only if that worked. Changes left over are tried again with the next report to the
 * same table, when its screen is shown, when a saved game is opened and at shutdown.
 */
#include "platform/clients/LocalGameServices.h"

#include <algorithm>

#include "platform/core/Text.h"
#include "platform/storage/Json.h"

namespace vuzevoz {
namespace {

using Status = SavedGameRequestStatus;

constexpr std::size_t scoresKept = 3;
constexpr double unlocked = 100;

void ReadEntry(const Json& entry, double& progress) {
  progress = std::clamp(entry.get<double>(), 0.0, unlocked);
}

void ReadEntry(const Json& entry, std::vector<std::int64_t>& scores) {
  // Checked before the conversion, because get_to alone would cut 2.5 down to 2.
  if (!entry.is_array() || entry.size() > scoresKept ||
      !std::ranges::all_of(entry, &Json::is_number_integer)) {
    throw std::runtime_error("a leaderboard is not a short list of whole numbers");
  }
  entry.get_to(scores);
}

template <class Table>
Table ParseTable(const std::string& text) {
  Table table;
  const Json json = ParseJsonObject(text);
  for (const auto& [id, entry] : json.items()) ReadEntry(entry, table[id]);
  return table;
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
    // Outside the try, so that an exception from the caller's own code isn't taken for a failed
    // sign-in.
    done(signedIn ? SignInStatus::Success : SignInStatus::InternalError);
  });
}

Status LocalGameServices::ServeSavedGame(const std::string& name, bool fault,
                                         const std::function<void()>& work) const {
  // The name is checked first because the work builds a path from it. A bad name is thus reported
  // as such even before sign-in.
  if (!IsPlainName(name)) return Status::BadInputError;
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

// Returns whether the waiting changes are now stored. An unreadable file is left alone and the
// changes keep waiting, except on the last chance: then the table in memory, which already
// includes them, takes the file's place.
template <class Table>
bool LocalGameServices::Refresh(TableFile<Table>& file, bool lastChance) {
  const std::string path = folder.Path(file.name);
  Table stored;
  const auto take = [&stored](const std::string& text) { stored = ParseTable<Table>(text); };
  if (folder.Load(path, take) != Files::Found::Unreadable) {
    file.table = stored;
    for (const auto& change : file.waiting) change(file.table);
  } else if (lastChance) {
    folder.Forget(path);
  } else {
    return false;
  }
  try {
    // Changes that alter nothing, such as a score below the three kept, cost no write but still
    // count as done.
    if (file.table != stored) folder.Store(path, JsonText(file.table));
  } catch (const std::exception& error) {
    Log::Error("Game services: {}", error.what());
    return false;
  }
  file.waiting.clear();
  return true;
}

void LocalGameServices::WriteWaiting(bool lastChance) {
  if (!leaderboards.waiting.empty()) Refresh(leaderboards, lastChance);
  if (!achievements.waiting.empty()) Refresh(achievements, lastChance);
}

void LocalGameServices::Shutdown() { WriteWaiting(true); }

template <class Table, class Change>
void LocalGameServices::Report(TableFile<Table>& file, Change change, Reported done) {
  mailbox.Post([this, &file, change, done = std::move(done)] {
    if (!signedIn) return done(false);
    // Applied here so that memory has the report even if the file can't be read. Refresh starts
    // over from the stored table, so nothing counts twice: with 40 stored, 5 steps make 45 here
    // and 45 again in the replay.
    change(file.table);
    file.waiting.emplace_back(change);
    done(Refresh(file));
  });
}

void LocalGameServices::ReportScore(const std::string& leaderboard, std::int64_t score, Reported done) {
  // With 90, 70 and 50 kept, an 80 leaves 90, 80 and 70. A score already listed is not added
  // again.
  const auto enter = [leaderboard, score](LeaderboardScores& table) {
    auto& scores = table[leaderboard];
    if (std::ranges::find(scores, score) == scores.end()) scores.push_back(score);
    std::ranges::sort(scores, std::greater{});
    scores.resize(std::min(scores.size(), scoresKept));
  };
  Report(leaderboards, enter, std::move(done));
}

void LocalGameServices::ChangeProgress(const std::string& achievement, std::function<double(double)> change,
                                       Reported done) {
  const auto advance = [achievement, change = std::move(change)](AchievementProgress& table) {
    double& progress = table[achievement];
    // The old progress is the lower bound, so progress never falls: a report of 40 leaves 60 as it
    // is, and 5 steps from 98 end at 100. The clamp needs a stored value of at most 100, which
    // ReadEntry ensures.
    progress = std::clamp(change(progress), progress, unlocked);
  };
  Report(achievements, advance, std::move(done));
}

void LocalGameServices::ReportProgress(const std::string& achievement, double progress, Reported done) {
  ChangeProgress(
      achievement, [progress](double) { return progress; }, std::move(done));
}

// Here every incremental achievement has a hundred steps.
void LocalGameServices::IncrementAchievement(const std::string& achievement, int steps, Reported done) {
  ChangeProgress(
      achievement, [steps](double before) { return before + steps; }, std::move(done));
}

void LocalGameServices::ShowLeaderboards() {
  mailbox.Post([this] {
    if (!signedIn) return;
    // The result is ignored on purpose of showing something: if the file can't be read, the screen
    // gets the table in memory.
    Refresh(leaderboards);
    screens.OpenLeaderboards(leaderboards.table);
  });
}

void LocalGameServices::ShowAchievements() {
  mailbox.Post([this] {
    if (!signedIn) return;
    Refresh(achievements);
    screens.OpenAchievements(achievements.table);
  });
}

void LocalGameServices::OpenSavedGame(const std::string& name, SavedGameDone done) {
  mailbox.Post([this, name, done = std::move(done)] {
    // The game may be killed before it makes another request.
    WriteWaiting(false);
    done(ServeSavedGame(name, faults.cloudOpen, [this] { savedGames.Prepare(); }), {name});
  });
}

void LocalGameServices::ReadSavedGame(const SavedGameMetadata& game, DataRead done) {
  mailbox.Post([this, game, done = std::move(done)] {
    std::string bytes;
    const Status status = ServeSavedGame(game.name, faults.cloudRead, [&] {
      bytes = Files::ReadIfThere(savedGames.Path(game.name)).value_or("");
    });
    done(status, bytes);
  });
}

void LocalGameServices::CommitSavedGame(const SavedGameMetadata& game, const std::string& description,
                                        const std::string& bytes, SavedGameDone done) {
  // Copies everything, since the caller's arguments may be gone when this runs. The bytes are
  // written first, so a failure there leaves the old description in place.
  mailbox.Post([=, this, done = std::move(done)] {
    const Status status = ServeSavedGame(game.name, faults.cloudCommit, [&] {
      savedGames.Write(savedGames.Path(game.name), bytes);
      folder.Write(folder.Path(game.name + ".description"), description);
    });
    done(status, game);
  });
}

}  // namespace vuzevoz
