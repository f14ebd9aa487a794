#include "services/FullSaves.h"

#include <fmt/core.h>

#include <set>
#include <utility>

#include "platform/storage/Json.h"
#include "state/Counter.h"
#include "state/Mode.h"

namespace vuzevoz {
namespace {

// Months of play, and little enough to be counted in milliseconds.
constexpr float longestTime = 1e7F;

template <class Visit>
void ForEachField(FullSaves& r, Visit visit) {
  visit("GameIsPaused", r.GameIsPaused);
  visit("scoreN", r.scoreN);
  visit("hiScoreN", r.hiScoreN);
  visit("turnx2N", r.turnx2N);
  visit("hintN", r.hintN);
  visit("refillN", r.refillN);
  visit("heightN", r.heightN);
  visit("widthN", r.widthN);
  visit("EndGameN", r.EndGameN);
  visit("loadedBoardN", r.loadedBoardN);
  visit("AdRewardN", r.AdRewardN);
  visit("levelN", r.levelN);
  visit("damageN", r.damageN);
  visit("time", r.time);
  visit("playedTime", r.playedTime);
  visit("turnTime", r.turnTime);
  visit("turnx2T", r.turnx2T);
  visit("scoreT", r.scoreT);
  visit("hiScoreT", r.hiScoreT);
  visit("hintT", r.hintT);
  visit("refillT", r.refillT);
  visit("heightT", r.heightT);
  visit("widthT", r.widthT);
  visit("levelT", r.levelT);
  visit("EndGameT", r.EndGameT);
  visit("loadedBoardT", r.loadedBoardT);
  visit("AdRewardT", r.AdRewardT);
  visit("damageT", r.damageT);
  visit("SaveTime", r.SaveTime);
}

// What ValidUtf8 leaves of a spoilt block of the cipher.
bool IsGarbled(const std::string& text) { return text.find("\uFFFD") != std::string::npos; }

// The fields whose stored values were of the wrong kind.
using Misread = std::set<const void*>;

// Leaves a counter that can be read, and says whether the stored one would do. An empty one counts as 0.
bool MendCounter(std::string& counter, const Misread& misread, bool mayBeNegative = false) {
  if (counter.empty()) counter = MakeCounter(0);
  const auto value = TryReadCounter(counter);
  const bool usable = value && (*value >= 0 || mayBeNegative) && !misread.contains(&counter);
  if (!usable) counter = MakeCounter(0);
  return usable;
}

bool MendClock(FullSaves& record, const Misread& misread) {
  bool usable = MendCounter(record.turnTime, misread, true) && (record.time > 0 || record.EndGameT);
  for (float* seconds : {&record.time, &record.playedTime}) {
    // The frame that runs out takes the clock a little below zero.
    const float least = seconds == &record.time ? -1 : 0;
    if (*seconds >= least && *seconds <= longestTime && !misread.contains(seconds)) continue;
    *seconds = 0;
    usable = false;
  }
  return usable;
}

// False if something was lost. A mode that was never played has no size either, but nothing to lose.
bool MendGame(FullSaves& record, Mode mode, const Misread& misread, int finalLevel) {
  const ModeFields game = FieldsOf(record, mode);
  bool readable = true;
  for (std::string* counter : {&game.score, &game.turnx2, &game.hint, &game.refill, &game.damage}) {
    if (!MendCounter(*counter, misread)) readable = false;
  }
  bool usable = readable && game.width >= smallestBoard && game.width <= largestBoard &&
                game.height == game.width && game.level >= 0 && game.level <= finalLevel &&
                !misread.contains(&game.level) && !misread.contains(&game.EndGame) &&
                !misread.contains(&game.AdReward);
  if (mode == Mode::TimeTrial && !MendClock(record, misread)) usable = false;
  if (usable) return true;

  const bool wasPlayed = ReadCounter(std::exchange(game.score, MakeCounter(0))) != 0;
  return readable && !wasPlayed;
}

}  // namespace

std::string ToJson(FullSaves record) {
  Json json;
  ForEachField(record, [&json](const char* key, const auto& field) { json[key] = field; });
  return JsonText(json);
}

std::int64_t SumOfBestScores(const FullSaves& record) {
  return std::int64_t{ReadCounter(record.hiScoreN)} + ReadCounter(record.hiScoreT);
}

ParsedSave ParseFullSave(const std::string& json, int finalLevel) {
  const Json object = ParseJsonObject(json);
  ParsedSave parsed;
  Misread misread;
  ForEachField(parsed.record, [&](const char* key, auto& field) {
    if (!ReadField(object, key, field)) misread.insert(&field);
  });
  parsed.record.GameIsPaused = false;
  for (std::string* text :
       {&parsed.record.loadedBoardN, &parsed.record.loadedBoardT, &parsed.record.SaveTime}) {
    if (IsGarbled(*text)) text->clear();
  }

  for (const Mode mode : {Mode::Normal, Mode::TimeTrial}) {
    std::string& best = FieldsOf(parsed.record, mode).hiScore;
    const bool present = !best.empty();
    if (!MendCounter(best, misread)) {
      parsed.damage.push_back(fmt::format("The saved best score of the {} mode is damaged", ModeName(mode)));
    } else if (present) {
      parsed.hasBestScore = true;
    }
    if (!MendGame(parsed.record, mode, misread, finalLevel))
      parsed.damage.push_back(
          fmt::format("The saved {} game is damaged and can't be resumed", ModeName(mode)));
  }
  // A spoilt block of the cipher can fall within a key or a board string, and leave the JSON sound.
  if (parsed.damage.empty() && (!parsed.hasBestScore || IsGarbled(json)))
    parsed.damage.emplace_back("Part of the save is missing or damaged");
  return parsed;
}

}  // namespace vuzevoz
