/*
 * Turns the run-wide state and the board into leaderboard scores and analytics events, so that
 * callers need to name just a mode, a button or a board. Protected counters are deciphered here on
 * the way out, and one that can't be read throws to the caller.
 */
#include "services/Reports.h"

#include "board/Board.h"
#include "platform/Engine.h"
#include "services/PlayServicesGoogle.h"
#include "state/PlayerResource.h"

namespace vuzevoz {

void SubmitScores(Mode mode) {
  const int best = ReadCounter(FieldsOf(Run(), mode).hiScore);
  if (mode == Mode::Normal) {
    return PlayServicesGoogle::AddScoreToLeaderboard(GPGSIds::leaderboard_top_score__normal_mode, best);
  }
  // The played time is sent in whole milliseconds, rounded to the nearest: 12.3456 seconds becomes
  // 12346.
  const std::int64_t milliseconds = std::llrint(static_cast<float>(Run().playedTime) * 1000.0F);
  PlayServicesGoogle::AddScoreToLeaderboard(GPGSIds::leaderboard_play_time_time_limit_mode, milliseconds);
  PlayServicesGoogle::AddScoreToLeaderboard(GPGSIds::leaderboard_top_score__time_limit_mode, best);
}

void ReportButtonClick(const std::string& button) {
  Platform().analytics->LogEvent("Button_click", {{"Button", button}});
}

void ReportEndGame(const Board& board, const std::string& why) {
  Platform().analytics->LogEvent("EndGame", {{"width", std::to_string(board.width)},
                                             {"Why", why},
                                             {"level", std::to_string(board.level)},
                                             {"GameMode", Run().gameMode},
                                             {"score", std::int64_t{ReadCounter(board.score)}}});
}

}  // namespace vuzevoz
