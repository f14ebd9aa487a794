#include "platform/Engine.h"
#include "platform/core/Text.h"
#include "screens/MainMenu.h"
#include "services/PlayServicesGoogle.h"
#include "state/PlayerResource.h"

namespace vuzevoz {
namespace {

using Status = SavedGameRequestStatus;

constexpr const char* savedGameName = "Vuzevoz";
// As many as the menu's label holds without shrinking.
constexpr std::ptrdiff_t cloudLogLines = 4;

// An empty or unusable copy is worth nothing.
std::int64_t WorthOf(const std::string& cloudCopy) {
  try {
    return SumOfBestScores(ParseFullSave(ValidUtf8(cloudCopy), Run().FinalLevel()).record);
  } catch (const std::exception&) {
    return 0;
  }
}

}  // namespace

void PlayServicesGoogle::SaveToCloud() {
  Log::Info("SaveToCloud");
  GameServices& client = *Platform().gameServices;
  // A mere visit to the menu must not replace the cloud copy with an empty or damaged record.
  if (!client.IsAuthenticated() || held != Record::Whole) return;
  client.OpenSavedGame(savedGameName, std::bind_front(&PlayServicesGoogle::DataToCloud, this));
}

void PlayServicesGoogle::DataToCloud(Status status, const SavedGameMetadata& metadata) {
  Log::Info("DataToCloud");
  if (status != Status::Success) return;
  // In the middle of a turn the score is ahead of the board.
  if (!Run().TurnIsOn) CollectData();
  Platform().gameServices->ReadSavedGame(
      metadata, std::bind_front(&PlayServicesGoogle::CommitUnlessBehind, this, metadata));
}

// Best scores never fall, so a record with lower ones is from a device that lost its save or never had it.
void PlayServicesGoogle::CommitUnlessBehind(const SavedGameMetadata& metadata, Status status,
                                            const std::string& cloudCopy) {
  if (status != Status::Success)
    return Log::Warning("The cloud save was kept, since it could not be read: {}", StatusName(status));
  if (WorthOf(cloudCopy) > SumOfBestScores(fullsave))
    return Log::Warning("The cloud save was kept, since its best scores are higher than this device's");
  const std::string description = "Saved at " + LocalTimeText(Platform().calendar(), dateFormat);
  Platform().gameServices->CommitSavedGame(metadata, description, ToJson(fullsave), SaveToCloudStatus);
}

void PlayServicesGoogle::SaveToCloudStatus(Status status, const SavedGameMetadata& /*metadata*/) {
  Log::Warning("SaveToCloudStatus {}", StatusName(status));
}

void PlayServicesGoogle::LoadFromCloud() {
  Log::Info("LoadFromCloud");
  GameServices& client = *Platform().gameServices;
  if (client.IsAuthenticated()) {
    return client.OpenSavedGame(savedGameName, std::bind_front(&PlayServicesGoogle::DataFromCloud, this));
  }
  download = Download::Failed;
  AddToCloudLog("\nnot authenticated");
}

void PlayServicesGoogle::DataFromCloud(Status status, const SavedGameMetadata& metadata) {
  Log::Info("DataFromCloud");
  if (status == Status::Success) {
    return Platform().gameServices->ReadSavedGame(metadata,
                                                  std::bind_front(&PlayServicesGoogle::ReadFromCloud, this));
  }
  download = Download::Failed;
  if (status != Status::BadInputError)
    AddToCloudLog(fmt::format("\nDataFromCloud {0} status:{0}", StatusName(status)));
}

void PlayServicesGoogle::ReadFromCloud(Status status, const std::string& data) {
  download = Download::Failed;
  if (status != Status::Success) return Log::Error("{}", StatusName(status));

  const std::string text = ValidUtf8(data);
  try {
    if (text.empty()) throw std::runtime_error("nothing has been saved there");
    const ParsedSave parsed = ParseFullSave(text, Run().FinalLevel());
    if (!parsed.hasBestScore) throw std::runtime_error("it holds no best score");
    for (const std::string& line : parsed.damage) Log::Error("{}", line);
    // The player has agreed to replace the local game. Left unread, its file would be kept aside.
    if (held == Record::None) ReadFromJson();
    WriteFile(parsed.record);
    fullsave = parsed.record;
  } catch (const std::exception& error) {
    return Log::Error("The cloud save was not loaded: {}", error.what());
  }
  held = Record::Whole;
  download = Download::Succeeded;
  AddToCloudLog(fmt::format("\nDataFromCloud status:{}", StatusName(status)));
  Log::Warning("saveData {}", text);
  Log::Error("succes ReadFromCloud");
}

void PlayServicesGoogle::AddToCloudLog(const std::string& line) {
  if (!mainMenu) return;
  std::string& text = mainMenu->DebugCloudLog->text;
  text += line;
  if (std::ranges::count(text, '\n') > cloudLogLines) text.erase(0, text.find('\n', 1));
}

Routine PlayServicesGoogle::LoadingCheck() {
  constexpr int longestWait = 10;
  const Handle<MainMenu> menu = mainMenu;
  download = Download::Pending;
  menu->Loading->SetActive(true);
  for (int waited = 0; download == Download::Pending && waited < longestWait; ++waited)
    co_await WaitForRealTime(1s);
  menu->Loading->SetActive(false);
  if (download == Download::Succeeded) co_return;

  menu->Loading_failed->SetActive(true);
  co_await WaitForRealTime(2s);
  menu->Loading_failed->SetActive(false);
}

}  // namespace vuzevoz
