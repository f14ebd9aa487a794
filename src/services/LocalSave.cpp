#include "board/Board.h"
#include "platform/Engine.h"
#include "platform/core/Text.h"
#include "services/PlayServicesGoogle.h"
#include "state/PlayerResource.h"
#include "state/SaveSystem.h"

namespace vuzevoz {
namespace {

// Counters are copied as they are held, enciphered.
template <class From, class To>
void CopyGames(From& source, To& target) {
  for (const Mode mode : {Mode::Normal, Mode::TimeTrial})
    FieldsOf(target, mode).Tie() = FieldsOf(source, mode).Tie();
  target.turnTime = source.turnTime;
  target.playedTime = static_cast<float>(source.playedTime);
}

}  // namespace

bool PlayServicesGoogle::OnMenu() const { return GetWorld().ActiveScreen() == "Menu"; }

void PlayServicesGoogle::FindPath() { path = Platform().files.Path(saveFileName); }

void PlayServicesGoogle::SaveGame() {
  if (const auto board = GetWorld().Find<Board>()) board->FinishTurn();
  CollectData();
  SaveToJson();
  SaveToCloud();
}

void PlayServicesGoogle::CollectData() {
  if (OnMenu()) return;
  CopyGames(Run(), fullsave);
  fullsave.time = static_cast<float>(Run().SecondsLeft());
  fullsave.SaveTime = UtcTimeText(Platform().calendar(), dateFormat);
  holdsRecord = true;
}

void PlayServicesGoogle::WriteFile(const FullSaves& record) {
  FindPath();
  Platform().files.Write(path, SaveSystem::Encrypt(ToJson(record)));
  fileIsBehind = false;
}

void PlayServicesGoogle::SaveToJson() {
  // The menu has nothing new to save, unless the game screen's last write failed.
  if (OnMenu() && !fileIsBehind) return;
  try {
    WriteFile(fullsave);
    Log::Warning("SaveToJson Done!!!");
  } catch (const std::exception& error) {
    fileIsBehind = true;
    Log::Error("The game was not saved: {}", error.what());
  }
}

void PlayServicesGoogle::ReadFromJson() {
  FindPath();
  if (fileIsBehind || !Files::Exists(path)) return;
  try {
    fullsave = ParseFullSave(SaveSystem::Decrypt(Files::Read(path)), Run().FinalLevel()).record;
    holdsRecord = true;
    Log::Warning("ReadFromJson Done!!!");
  } catch (const std::exception& error) {
    Files::KeepAside(path, error.what());
  }
}

void PlayServicesGoogle::LoadFromJson() {
  FindPath();
  if (fileIsBehind || (holdsRecord && Files::Exists(path))) {
    CopyGames(fullsave, Run());
    Run().SetSecondsLeft(fullsave.time);
  } else {
    Run().hiScoreN = Run().hiScoreT = MakeCounter(0);
  }
  Log::Warning("LoadFromJson Done!!!");
}

}  // namespace vuzevoz
