// The menu screen's controller: it switches the panels, starts and resumes games, and opens the services.
#pragma once

#include "platform/ui/Controls.h"
#include "state/Mode.h"

namespace vuzevoz {

class MainMenu final : public Component {
 public:
  Handle<GameObject> ResumeN, ResumeT;
  Handle<Button> leaderBoard, achievement, cloudLoad;
  Handle<GameObject> MainLayer, SettingsLayer, TimeLayer, NormalLayer;
  // Each asks before an unfinished game is thrown away.
  Handle<GameObject> NormalLayerNewGame, TimeLayerNewGame;
  Handle<Slider> size_dropN, size_dropT;
  Handle<GameObject> ExitLabel, QuestionCloudGame;
  Handle<Label> DebugCloudLog;
  Handle<GameObject> Loading, Loading_failed;
  Handle<Dropdown> lang_drop;

  void NormalMode() { OpenPanel(Mode::Normal); }
  void TimeMode() { OpenPanel(Mode::TimeTrial); }
  void NormalModeResume() { ResumeGame(Mode::Normal); }
  void TimeModeResume() { ResumeGame(Mode::TimeTrial); }
  void NormalModeNewGame() { AskForNewGame(Mode::Normal); }
  void TimeModeNewGame() { AskForNewGame(Mode::TimeTrial); }
  void NormalModeStart() { StartGame(Mode::Normal); }
  void TimeTrialModeStart() { StartGame(Mode::TimeTrial); }
  void NormalModeNewGameNO() { ShowQuestion(Mode::Normal, false); }
  void TimeModeNewGameNO() { ShowQuestion(Mode::TimeTrial, false); }

  void Menu();
  void Setting();
  void ShowLeaderBoard();
  void ShowAchievement();
  void CloudLoad();
  void ReWrite(bool rewrite);
  void Quit();
  Routine BackButtonExit();

  void Start() override;
  void Update() override;

 private:
  struct ModeControls {
    Handle<GameObject> panel, question, resume;
    Handle<Slider> size;
  };

  [[nodiscard]] ModeControls ControlsOf(Mode mode) const;
  void OpenPanel(Mode mode);
  void AskForNewGame(Mode mode);
  void ShowQuestion(Mode mode, bool show);
  void ResumeGame(Mode mode);
  void StartGame(Mode mode);
  void OpenGameScreen();
  void StartCloudLoad();

  std::string path;
  int width = 0;
  int height = 0;
};

// Sits on a mode's panel, and leads back from it on the back key.
class Back_button final : public Component {
 public:
  Handle<GameObject> MainLayer, TimeLayer, NormalLayer;

  void Menu();
  void Update() override;
};

}  // namespace vuzevoz
