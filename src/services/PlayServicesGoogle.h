// Signs the player in and passes on scores and achievements. Saving lives here too: one record of both games,
// with a copy on disk (LocalSave.cpp) and another in the cloud (CloudSave.cpp).
#pragma once

#include "platform/clients/GameServices.h"
#include "platform/core/LongLived.h"
#include "platform/ui/Controls.h"
#include "services/FullSaves.h"

namespace vuzevoz {

class MainMenu;

class PlayServicesGoogle final : public LongLived<PlayServicesGoogle> {
 public:
  using FullSaves = vuzevoz::FullSaves;
  static constexpr std::string_view saveFileName = "FullSave.json";

  FullSaves fullsave;
  std::string path;
  Handle<Button> LeaderBoard, Achievement, CloudLoad;
  Handle<MainMenu> mainMenu;

  void InitButton(MainMenu& menu);
  void ProcessAuthentication(SignInStatus status);

  static void AddScoreToLeaderboard(const std::string& leaderboardId, std::int64_t score);
  static void UnlockAchievement(const std::string& id);
  static void IncrementAchievement(const std::string& id, int stepsToIncrement);
  static void ShowLeaderboardsUI();
  static void ShowAchievementUI();

  // A save point: finishes the running turn, collects, and saves locally and to the cloud.
  void SaveGame();
  // The menu has nothing for these two to save. A failed write is logged, and the caller goes on.
  void CollectData();
  void SaveToJson();
  // From the file into `fullsave`, and from there into the run-wide state.
  void ReadFromJson();
  void LoadFromJson();

  void SaveToCloud();
  void LoadFromCloud();
  // Shows the menu's loading panel until the cloud load that follows has an outcome. The menu hosts it.
  Routine LoadingCheck();

  void Start() override;

 private:
  enum class Download { Pending, Succeeded, Failed };
  enum class Record { None, Salvaged, Whole };
  static constexpr const char* dateFormat = "%m/%d/%Y %H:%M:%S";

  void SetButtonsUsable(bool usable);
  [[nodiscard]] bool OnMenu() const;
  void FindPath();
  // A file that has been lost or damaged is written again, if this run holds a record.
  std::optional<ParsedSave> ReadFile();
  void WriteFile(const FullSaves& record);
  // Writes `fullsave`, and logs how that went.
  void WriteRecord();

  void DataToCloud(SavedGameRequestStatus status, const SavedGameMetadata& metadata);
  void CommitUnlessBehind(const SavedGameMetadata& metadata, SavedGameRequestStatus status,
                          const std::string& cloudCopy);
  static void SaveToCloudStatus(SavedGameRequestStatus status, const SavedGameMetadata& metadata);
  void DataFromCloud(SavedGameRequestStatus status, const SavedGameMetadata& metadata);
  void ReadFromCloud(SavedGameRequestStatus status, const std::string& data);
  void AddToCloudLog(const std::string& line);

  // What this run has read, collected or downloaded into `fullsave`.
  Record held = Record::None;
  // Whether the last write failed, which leaves `fullsave` newer than the file.
  bool fileIsBehind = false;
  Download download = Download::Pending;
};

}  // namespace vuzevoz
