// Game services for one local player, kept as files in a folder: leaderboards.json, achievements.json and
// saved-games/NAME. Several copies of the game may share the folder, so each request reads afresh.
#pragma once

#include "platform/clients/GameServices.h"
#include "platform/clients/OnDevice.h"
#include "platform/core/Mailbox.h"
#include "platform/storage/Files.h"

namespace vuzevoz {

class LocalGameServices final : public GameServices {
 public:
  LocalGameServices(const std::filesystem::path& where, Mailbox& later, ClientScreens& views,
                    const ClientFaults& switches)
      : folder(where), savedGames(where / "saved-games"), mailbox(later), screens(views), faults(switches) {}

  void Authenticate(std::function<void(SignInStatus)> done) override;
  [[nodiscard]] bool IsAuthenticated() const override { return signedIn; }

  void ReportScore(const std::string& leaderboard, std::int64_t score, Reported done) override;
  void ReportProgress(const std::string& achievement, double progress, Reported done) override;
  void IncrementAchievement(const std::string& achievement, int steps, Reported done) override;
  void ShowLeaderboards() override;
  void ShowAchievements() override;

  void OpenSavedGame(const std::string& name, SavedGameDone done) override;
  void ReadSavedGame(const SavedGameMetadata& game, DataRead done) override;
  void CommitSavedGame(const SavedGameMetadata& game, const std::string& description,
                       const std::string& bytes, SavedGameDone done) override;
  void Shutdown() override;

 private:
  template <class Table>
  struct TableFile {
    const char* name;
    // As it was last read, with the changes that are still waiting for the file.
    Table table{};
    std::vector<std::function<void(Table&)>> waiting{};
  };

  // Does the work if the player is signed in and `fault` is off, and says how it went.
  SavedGameRequestStatus ServeSavedGame(const std::string& name, bool fault,
                                        const std::function<void()>& work) const;
  // Reads the file and writes the waiting changes into it. If either fails, they wait for the next time; at
  // the last chance, a file that can't be read is kept aside.
  template <class Table>
  bool Refresh(TableFile<Table>& file, bool lastChance = false);
  void WriteWaiting(bool lastChance);
  template <class Table, class Change>
  void Report(TableFile<Table>& file, Change change, Reported done);
  void ChangeProgress(const std::string& achievement, std::function<double(double)> change, Reported done);

  Files folder;
  Files savedGames;
  TableFile<LeaderboardScores> leaderboards{"leaderboards.json"};
  TableFile<AchievementProgress> achievements{"achievements.json"};
  Mailbox& mailbox;
  ClientScreens& screens;
  const ClientFaults& faults;
  bool signedIn = false;
};

}  // namespace vuzevoz
