/*
 * Runs the main menu: it switches between the main panel, the two mode panels, the settings and
 * the questions, and starts or resumes a game. OpenPanel loads the stored save and shows the
 * resume button if there is a game to go on with; AskForNewGame then relies on that button's
 * state. StartGame writes fresh values into the run, ResumeGame keeps the stored ones, and both
 * leave through OpenGameScreen.
 */
#include "screens/MainMenu.h"

#include "audio/AudioManager.h"
#include "localization/LanguageManager.h"
#include "platform/Engine.h"
#include "services/PlayServicesGoogle.h"
#include "services/Reports.h"
#include "state/PlayerResource.h"
#include "state/Settings.h"

namespace vuzevoz {
namespace {

// A template because MainMenu and Back_button each have these three panels as fields.
template <class Panels>
void ShowMainPanel(const Panels& panels) {
  panels.TimeLayer->SetActive(false);
  panels.NormalLayer->SetActive(false);
  panels.MainLayer->SetActive(true);
}

// A press that comes in the frame of a click must not act on the screen that the click is leaving.
bool BackPressed() {
  return Platform().input.KeyPressed(KeyCode::Escape) && !Platform().world.ScreenIsLeaving();
}

}  // namespace

void MainMenu::Start() {
  PlayServicesGoogle::Instance->InitButton(*this);
  Time().timeScale = 1;
  width = height = smallestBoard;
  for (const auto& slider : {size_dropN, size_dropT}) slider->Set(static_cast<float>(width));
  GetWorld().Find<AudioManager>()->FadeInByName("music_menu", 2);
  LanguageManager::Instance->InitializeDropdown(*lang_drop);
}

// The first press shows the exit label for two seconds, and a second press while it shows quits
// the game.
void MainMenu::Update() {
  if (!BackPressed()) return;
  if (ExitLabel->ActiveSelf()) return Quit();
  StartRoutine(BackButtonExit());
}

Routine MainMenu::BackButtonExit() {
  ExitLabel->SetActive(true);
  co_await WaitFor(2s);
  ExitLabel->SetActive(false);
}

void MainMenu::Quit() {
  GetWorld().Find<AudioManager>()->Stop("music_menu");
  Platform().Quit();
}

MainMenu::ModeControls MainMenu::ControlsOf(Mode mode) const {
  if (mode == Mode::Normal) return {NormalLayer, NormalLayerNewGame, ResumeN, size_dropN};
  return {TimeLayer, TimeLayerNewGame, ResumeT, size_dropT};
}

void MainMenu::OpenPanel(Mode mode) {
  MainLayer->SetActive(false);
  ControlsOf(mode).panel->SetActive(true);
  PlayServicesGoogle::Instance->ReadFromJson();
  PlayServicesGoogle::Instance->LoadFromJson();

  // This comes after the two loading calls so that the button can reflect what they load. A score
  // counter that can't be read counts as 0, so Resume stays hidden, as it does for a finished
  // game.
  const ModeFields stored = FieldsOf(Run(), mode);
  ControlsOf(mode).resume->SetActive(TryReadCounter(stored.score).value_or(0) != 0 && !stored.EndGame);
}

void MainMenu::AskForNewGame(Mode mode) {
  ControlsOf(mode).resume->ActiveSelf() ? ShowQuestion(mode, true) : StartGame(mode);
}

void MainMenu::ShowQuestion(Mode mode, bool show) {
  ControlsOf(mode).panel->SetActive(!show);
  ControlsOf(mode).question->SetActive(show);
}

void MainMenu::ResumeGame(Mode mode) {
  ReportButtonClick(mode == Mode::Normal ? "NormalModeResume" : "TimeModeResume");
  Run().gameMode = ModeName(mode);
  Run().isLoaded = true;
  if (mode == Mode::TimeTrial) Log::Warning("TimeModeResume");
  OpenGameScreen();
}

void MainMenu::StartGame(Mode mode) {
  // The slider gives a float, so 6.8 becomes 7. One value serves both sides, so the board is
  // square.
  width = height = static_cast<int>(std::nearbyint(ControlsOf(mode).size->Value()));
  // The previous game's played time goes with it, so this comes before the clock is reset.
  SubmitScores(mode);

  PlayerResource& run = Run();
  run.gameMode = ModeName(mode);
  // `game` is const, yet the writes below reach the run, since its fields refer to those of the
  // chosen mode.
  const ModeFields game = FieldsOf(run, mode);
  game.EndGame = game.AdReward = false;
  game.hint = MakeCounter(NewGame::hints);
  game.refill = MakeCounter(NewGame::refills);
  game.turnx2 = game.score = game.damage = MakeCounter(0);
  game.level = 0;
  game.width = width;
  game.height = height;
  if (mode == Mode::TimeTrial) {
    run.turnTime = MakeCounter(0);
    run.ResetClock();
  }

  Platform().analytics->LogEvent("StartGame", {{"width", std::to_string(width)},
                                               {"language", Settings::Instance->language},
                                               {"GameMode", run.gameMode}});
  OpenGameScreen();
}

void MainMenu::OpenGameScreen() {
  // Both starting and resuming pass here, so neither carries over a set pause flag, ad flag or
  // altered time scale.
  Run().GameIsPaused = false;
  Run().adsAlreadyLoading = false;
  Time().timeScale = 1;
  GetWorld().LoadScreen("Main");
}

void MainMenu::Menu() { ShowMainPanel(*this); }

void MainMenu::Setting() {
  MainLayer->SetActive(false);
  SettingsLayer->SetActive(true);
}

void MainMenu::ShowLeaderBoard() {
  ReportButtonClick("ShowLeaderBoard");
  PlayServicesGoogle::ShowLeaderboardsUI();
}

void MainMenu::ShowAchievement() {
  ReportButtonClick("ShowAchievement");
  PlayServicesGoogle::ShowAchievementUI();
}

void MainMenu::CloudLoad() {
  ReportButtonClick("CloudLoad");
  path = Platform().files.Path(PlayServicesGoogle::saveFileName);
  // With a local save in place, the player is asked first, and ReWrite carries the answer; without
  // one, loading begins at once.
  Files::Exists(path) ? QuestionCloudGame->SetActive(true) : StartCloudLoad();
}

void MainMenu::ReWrite(bool rewrite) {
  QuestionCloudGame->SetActive(false);
  if (rewrite) StartCloudLoad();
}

void MainMenu::StartCloudLoad() {
  StartRoutine(PlayServicesGoogle::Instance->LoadingCheck());
  PlayServicesGoogle::Instance->LoadFromCloud();
}

void Back_button::Menu() { ShowMainPanel(*this); }

void Back_button::Update() {
  if (BackPressed()) Menu();
}

}  // namespace vuzevoz
