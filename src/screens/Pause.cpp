#include "screens/Pause.h"

#include "ads/AdMob_baner.h"
#include "audio/AudioManager.h"
#include "board/Board.h"
#include "platform/Engine.h"
#include "screens/Holds.h"
#include "screens/Tutorial.h"
#include "services/PlayServicesGoogle.h"
#include "services/Reports.h"
#include "state/PlayerResource.h"

namespace vuzevoz {

bool Pause::IsOpen() const {
  return pauseMenuUI->ActiveSelf() || restartMenuUI->ActiveSelf() || SettingsLayer->ActiveSelf();
}

void Pause::ShowOnly(const Handle<GameObject>& panel) {
  for (const auto& own : {pauseMenuUI, restartMenuUI, SettingsLayer}) own->SetActive(own == panel);
}

void Pause::Update() {
  if (pauseMenuUI->ActiveSelf() && Platform().input.TakeKey(KeyCode::Escape)) Resume();
}

// The tips need a boss to point at, and a board that no panel covers.
void Pause::LateUpdate() {
  if (!pauseMenuUI->ActiveSelf()) return;
  turorial_button->interactable = !tutorial->board->InFinalLevel() && !Holds::GameIsStuckOrOver();
}

// A paused application gets no more frames, and may be ended without notice.
void Pause::OnApplicationPause(bool paused) {
  if (!paused) return;
  if (!IsOpen()) PauseClick();
  if (!pendingSave.Running()) return;
  SettlePendingSave();
  Time().timeScale = 0;
}

void Pause::PauseClick() {
  ShowOnly(pauseMenuUI);
  Run().GameIsPaused = true;
  AdMob_baner::Instance->Show();
  pendingSave.Stop();
  pendingSave = StartRoutine(SaveWhenTurnEnds());
}

Routine Pause::SaveWhenTurnEnds() {
  while (Run().TurnIsOn) co_await NextPhysicsStep();
  PlayServicesGoogle::Instance->SaveGame();
  Time().timeScale = 0;
}

void Pause::SettlePendingSave() {
  if (!pendingSave.Running()) return;
  pendingSave.Stop();
  PlayServicesGoogle::Instance->SaveGame();
}

void Pause::Resume() {
  ShowOnly({});
  Holds::RunTime();
  Holds::HideBanner();
  Holds::ReleaseInput();
  pendingSave.Stop();
}

void Pause::RestartLayer() { ShowOnly(restartMenuUI); }

void Pause::Setting() { ShowOnly(SettingsLayer); }

void Pause::Restart(bool answer) {
  board = GetWorld().Find<Board>();
  ReportButtonClick(answer ? "Restart_Yes" : "Restart_No");
  if (!answer) return ShowOnly(pauseMenuUI);

  // The old game's best score is saved now, and its routine can't freeze the new game later in this frame.
  SettlePendingSave();
  AdMob_baner::Instance->Hide();
  if (board) ResetGame();
  GetWorld().LoadScreen("Main");
  Run().GameIsPaused = false;
  Time().timeScale = 1;
  Run().adsAlreadyLoading = false;
}

void Pause::ResetGame() {
  const Mode mode = Run().CurrentMode().value();
  // A game that is over has already been reported.
  if (restartMenuUI->ActiveSelf() && !FieldsOf(Run(), mode).EndGame) ReportEndGame(*board, "restart");

  const auto reset = [this](auto& field, const auto& value, const char* key) {
    field = value;
    board->ToPlayerResources(key);
  };
  reset(board->endGame, false, "endGame");
  reset(board->hints, MakeCounter(NewGame::hints), "hints");
  reset(board->refill, MakeCounter(NewGame::refills), "refill");
  reset(board->turnx2, MakeCounter(0), "turnx2");
  if (mode == Mode::TimeTrial) reset(board->turnTime, MakeCounter(0), "turnTime");
  reset(board->score, MakeCounter(0), "score");
  reset(board->AdReward, false, "AdReward");
  reset(board->level, 0, "level");
  reset(board->damage, MakeCounter(0), "damage");
  // The old board gets the rest of this frame, in which it must not touch the new game.
  board->SetActive(false);

  SubmitScores(mode);
  if (mode == Mode::TimeTrial) Run().ResetClock();
}

void Pause::Tutorial() {
  ReportButtonClick("Tutorial");
  SettlePendingSave();
  StartRoutine(tutorial->ShowTip());
  ShowOnly({});
  Holds::RunTime();
  Holds::HideBanner();
}

void Pause::Menu() {
  SettlePendingSave();
  const auto audio = GetWorld().Find<AudioManager>();
  audio->StopShuffle();
  audio->FadeInByName("music_menu", 2);
  GetWorld().LoadScreen("Menu");
  AdMob_baner::Instance->Hide();
}

void Pause::Quit() {
  GetWorld().Find<AudioManager>()->StopShuffle();
  Platform().Quit();
}

}  // namespace vuzevoz
