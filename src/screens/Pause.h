// The pause menu. Opening it is a save point: it waits for the running turn, saves, and only then freezes
// game time.
#pragma once

#include "platform/ui/Controls.h"

namespace vuzevoz {

class Board;
class Tutorial;

class Pause final : public Component {
 public:
  Handle<GameObject> pauseMenuUI;
  Handle<GameObject> restartMenuUI;
  Handle<GameObject> SettingsLayer;
  Handle<vuzevoz::Tutorial> tutorial;
  Handle<GameObject> tutorialLayers;
  Handle<Button> turorial_button;

  // Whether any of its three panels shows.
  [[nodiscard]] bool IsOpen() const;

  void PauseClick();
  void Resume();
  void RestartLayer();
  void Restart(bool answer);
  void Tutorial();
  void Setting();
  void Menu();
  void Quit();

  void Update() override;
  void LateUpdate() override;
  void OnApplicationPause(bool paused) override;

 private:
  Routine SaveWhenTurnEnds();
  // Makes the save that is still waiting for a turn, now.
  void SettlePendingSave();
  void ShowOnly(const Handle<GameObject>& panel);
  void ResetGame();

  Handle<Board> board;
  RoutineHandle pendingSave;
};

}  // namespace vuzevoz
