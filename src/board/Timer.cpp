/*
 * Runs down the time of a time-trial game and ends it. Update takes the frame's time from the run,
 * shows the rest through ShowTimeLeft and calls TimeOut once none is left. The time itself lives
 * in Run(), where Board::EarnTime adds to it.
 */
#include "board/Timer.h"

#include "ads/AdMob_baner.h"
#include "board/Board.h"
#include "platform/Engine.h"
#include "screens/ui.h"
#include "services/PlayServicesGoogle.h"
#include "services/Reports.h"
#include "state/PlayerResource.h"
#include "state/SaveSystem.h"

namespace vuzevoz {

void Timer::Start() {
  ui = GetWorld().Find<vuzevoz::ui>();
  board = GetWorld().Find<Board>();
  Run().DisguiseTime();
  // A resumed game may open under the tutorial, with its clock in view but standing.
  if (Run().InTimeTrial()) ShowTimeLeft();
}

void Timer::Update() {
  PlayerResource& run = Run();
  if (run.GameIsPaused || !run.InTimeTrial() || !run.starttimer) return;
  run.time -= Time().deltaTime;
  run.playedTime += Time().deltaTime;
  ShowTimeLeft();
  if (run.SecondsLeft() <= 0) TimeOut();
}

void Timer::ShowTimeLeft() {
  const double left = Run().SecondsLeft();
  timeMin = std::floor(left / 60);
  // Rounded down, so 59.7 seconds show as 0:59 and not 0:60, and 125 seconds as 2:05.
  timeSec = std::floor(left - 60 * timeMin);
  timerText->Get<Label>()->text = fmt::format("{:.0f}:{:02.0f}", timeMin, timeSec);
}

void Timer::TimeOut() {
  timerText->SetActive(false);
  Time().timeScale = 0;
  NoTimeLayer->SetActive(true);
  ui->NoTimeScore->text = SaveSystem::Decrypt(Run().scoreT);
  ui->NoTimeHiScore->text = SaveSystem::Decrypt(Run().hiScoreT);
  // Update returns while this is set, so TimeOut does not run again on the next frame.
  Run().GameIsPaused = true;
  Run().EndGameT = true;
  ReportEndGame(*board, "no time");
  SubmitScores(Mode::TimeTrial);
  PlayServicesGoogle::Instance->SaveGame();
  AdMob_baner::Instance->Show();
}

}  // namespace vuzevoz
