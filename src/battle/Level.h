// The strip of backdrops. It slides one backdrop to the left for each beaten boss, and the end of a slide is
// the moment at which the next level begins. On the menu it only aligns its backdrops.
#pragma once

#include "platform/core/GameObject.h"

namespace vuzevoz {

class Board;
class bossPlayer;
class ui;
class zeroPlayer;

class Level final : public Component {
 public:
  // The backdrop that a new game shows first, to the left of level 0's.
  static constexpr int opening = 10;

  // One for each level, and then the opening one.
  std::vector<Handle<GameObject>> Levels;
  Handle<bossPlayer> boss;
  Handle<zeroPlayer> zero;
  Handle<Board> board;
  Handle<vuzevoz::ui> ui;
  // A child of the final level's backdrop that must stay behind the board.
  Handle<GameObject> board_background;
  float screenWidthInWorldUnits = 0;
  float depth = 8;
  // The width of one backdrop. A wider screen shows its neighbours too.
  float basicScreenWidthInWorldUnits = 14;
  bool overBasicsize = false;

  [[nodiscard]] float GetScreenSize() const;
  // Places a resumed game's backdrops at once.
  void LoadLevel(int level);
  // The opening of a new game: called with true as the hero starts to run in, and with false as he arrives.
  void StartNewGameLevel(bool start);
  void ChangeLevel(int level);

  void Awake() override;
  void Start() override;

 private:
  Routine MoveNewLevel(int level, float postionStart, float positionEnd);
  // Moves the backdrop before `level`, and leaves it on or off.
  Routine MoveOldLevel(int level, float postionStart, float positionEnd, bool showPrev);
  Routine Slide(int backdrop, float from, float to);
  void BeginLevel(int level);

  [[nodiscard]] GameObject& Backdrop(int index) const { return *Levels.at(static_cast<std::size_t>(index)); }
  void ShowOnly(std::initializer_list<int> backdrops) const;
  // By how much the screen overhangs one backdrop on each side.
  [[nodiscard]] float Overhang() const {
    return (screenWidthInWorldUnits - basicScreenWidthInWorldUnits) * 0.5F;
  }
};

}  // namespace vuzevoz
