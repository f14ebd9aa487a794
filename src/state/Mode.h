// The two modes, and one way to reach either's values in any record that has an N and a T field for each.
#pragma once

#include <string>
#include <tuple>

namespace vuzevoz {

enum class Mode { Normal, TimeTrial };

constexpr const char* ModeName(Mode mode) { return mode == Mode::Normal ? "normal" : "timetrial"; }

constexpr int smallestBoard = 5;
constexpr int largestBoard = 9;

// What every game starts with.
struct NewGame {
  static constexpr int hints = 3;
  static constexpr int refills = 1;
  static constexpr double seconds = 120;
};

struct ModeFields {
  std::string &score, &hiScore, &turnx2, &hint, &refill, &damage, &loadedBoard;
  int &width, &height, &level;
  bool &AdReward, &EndGame;

  [[nodiscard]] auto Tie() const {
    return std::tie(score, hiScore, turnx2, hint, refill, damage, loadedBoard, width, height, level, AdReward,
                    EndGame);
  }
};

template <class Record>
ModeFields FieldsOf(Record& r, Mode mode) {
  if (mode == Mode::Normal) {
    return {r.scoreN,       r.hiScoreN, r.turnx2N, r.hintN,  r.refillN,   r.damageN,
            r.loadedBoardN, r.widthN,   r.heightN, r.levelN, r.AdRewardN, r.EndGameN};
  }
  return {r.scoreT,       r.hiScoreT, r.turnx2T, r.hintT,  r.refillT,   r.damageT,
          r.loadedBoardT, r.widthT,   r.heightT, r.levelT, r.AdRewardT, r.EndGameT};
}

}  // namespace vuzevoz
