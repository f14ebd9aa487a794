// What several parts of the game tell the game services and the analytics, said once.
#pragma once

#include <array>
#include <string>

#include "BuildSettings.h"
#include "state/Mode.h"

namespace vuzevoz {

class Board;

struct ScoreAchievement {
  int score;
  const char* id;
};

inline constexpr std::array scoreAchievements{
    ScoreAchievement{50'000, GPGSIds::achievement_score_50k},
    ScoreAchievement{100'000, GPGSIds::achievement_score_100k},
    ScoreAchievement{250'000, GPGSIds::achievement_score_250k},
    ScoreAchievement{500'000, GPGSIds::achievement_score_500k},
    ScoreAchievement{1'000'000, GPGSIds::achievement_score_1000k},
};

// By the level that the boss guards.
inline constexpr std::array bossAchievements{
    GPGSIds::achievement_kill_calculator,   GPGSIds::achievement_kill_tetris,
    GPGSIds::achievement_kill_tamagotchi,   GPGSIds::achievement_kill_gamewatch,
    GPGSIds::achievement_kill_gameboy,      GPGSIds::achievement_kill_tape_player,
    GPGSIds::achievement_kill_pager,        GPGSIds::achievement_kill_first_mobile,
    GPGSIds::achievement_kill_old_computer,
};

// The mode's best score, and before it in time trial the played time.
void SubmitScores(Mode mode);

void ReportButtonClick(const std::string& button);
void ReportEndGame(const Board& board, const std::string& why);

}  // namespace vuzevoz
