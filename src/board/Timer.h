// The time-trial clock: it counts down, shows what is left, and ends the game at zero.
#pragma once

#include "platform/core/GameObject.h"

namespace vuzevoz {

class Board;
class ui;

class Timer final : public Component {
 public:
  Handle<GameObject> timer;
  Handle<GameObject> timerText;
  double timeMin = 0;
  double timeSec = 0;
  Handle<GameObject> NoTimeLayer;
  Handle<vuzevoz::ui> ui;
  Handle<Board> board;

  void Start() override;
  void Update() override;

 private:
  void ShowTimeLeft();
  void TimeOut();
};

}  // namespace vuzevoz
