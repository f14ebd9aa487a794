/*
 * Moves the record of both games between the run-wide state, `fullsave` and the enciphered file.
 * Saving collects from the run into `fullsave` and writes that; loading goes the other way, so
 * ReadFromJson has to come before LoadFromJson. `held` tells how good the record in memory is and
 * `fileIsBehind` that it is newer than the file, and the two decide whether the file is read or
 * written again.
 */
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
  // The turn ends before the collecting, or the record would be taken from the middle of it.
  if (const auto board = GetWorld().Find<Board>()) board->FinishTurn();
  CollectData();
  SaveToJson();
  SaveToCloud();
}

void PlayServicesGoogle::CollectData() {
  if (OnMenu()) return;
  CopyGames(Run(), fullsave);
  // SecondsLeft takes the run's `id` off again, so the disguise does not get into the file.
  fullsave.time = static_cast<float>(Run().SecondsLeft());
  fullsave.SaveTime = UtcTimeText(Platform().calendar(), dateFormat);
  held = Record::Whole;
}

void PlayServicesGoogle::WriteFile(const FullSaves& record) {
  FindPath();
  Platform().files.Store(path, SaveSystem::Encrypt(ToJson(record)));
  // A Store that throws skips this line, and WriteRecord then sets the flag.
  fileIsBehind = false;
}

void PlayServicesGoogle::SaveToJson() {
  // A write that failed earlier is tried again here, even from the menu.
  if (!OnMenu() || fileIsBehind) return WriteRecord();
  // The menu has nothing new to save, but the file may have come to harm.
  if (held != Record::None) ReadFile();
}

void PlayServicesGoogle::WriteRecord() {
  try {
    WriteFile(fullsave);
    Log::Warning("SaveToJson Done!!!");
  } catch (const std::exception& error) {
    fileIsBehind = true;
    Log::Error("The game was not saved: {}", error.what());
  }
}

std::optional<ParsedSave> PlayServicesGoogle::ReadFile() {
  FindPath();
  // The file is older than `fullsave` now, and reading it would bring back an earlier state.
  if (fileIsBehind) return {};
  std::optional<ParsedSave> read;
  const auto found = Platform().files.Load(path, [&](const std::string& text) {
    const ParsedSave parsed = ParseFullSave(SaveSystem::Decrypt(text), Run().FinalLevel());
    // What is left of a damaged record is of use only if there is nothing better.
    if (held == Record::Whole && !parsed.damage.empty()) throw std::runtime_error(parsed.damage.front());
    read = parsed;
  });
  if (held == Record::None) return read;
  if (found == Files::Found::Missing) Log::Error("{} has gone, and is written again", path);
  // A file that was found but is Unreadable is left as it is.
  if (found == Files::Found::Missing || found == Files::Found::Damaged) WriteRecord();
  return read;
}

void PlayServicesGoogle::ReadFromJson() {
  const auto read = ReadFile();
  if (!read) return;
  for (const std::string& line : read->damage) Log::Error("{}", line);
  fullsave = read->record;
  // With a Salvaged record, ReadFile still accepts a damaged file; with a Whole one it rejects it.
  held = read->damage.empty() ? Record::Whole : Record::Salvaged;
  Log::Warning("ReadFromJson Done!!!");
}

void PlayServicesGoogle::LoadFromJson() {
  if (held != Record::None) {
    CopyGames(fullsave, Run());
    Run().SetSecondsLeft(fullsave.time);
  } else {
    // Without a record just the best scores are reset, and the other values of the run stay.
    Run().hiScoreN = Run().hiScoreT = MakeCounter(0);
  }
  Log::Warning("LoadFromJson Done!!!");
}

}  // namespace vuzevoz
