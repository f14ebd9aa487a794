// The tutorial, on the object of its full-screen overlay. Tip 0 opens a first game. Tips 1 to 9 each lift
// what they explain above the overlay and point at it.
#pragma once

#include "platform/ui/Controls.h"

namespace vuzevoz {

class Board;
class bossPlayer;
class ui;
class zeroPlayer;

class Tutorial final : public Component {
 public:
  // The sorting orders that lifted things go back to.
  static constexpr int bossOrder = 100;
  static constexpr int tileOrder = 20;
  static constexpr int lineOrder = 25;

  std::vector<Handle<GameObject>> Tips;
  Handle<Board> board;
  Handle<GameObject> fingerBoss, fingerLineLife;
  // Tip 3's control in time trial and in normal mode, and tip 8's the other way round.
  Handle<GameObject> tip3NextTime, tip3Next, tip6Close, tip6Next;
  std::vector<Handle<Sprite>> NumbersAndLines;
  std::array<Material, 2> materials{Material::Normal, Material::Highlight};

  void CloseTip();
  // Waits for the running turn and for tip 0, and then shows tip 1. Whoever starts it hosts it.
  Routine ShowTip();
  void NextTip(int index);

  void Awake() override;

 private:
  void Show(int tip);
  void PointAt(std::initializer_list<Handle<Button>> buttons);
  void LiftSprite(Sprite& sprite, bool lifted, int restingOrder) const;
  void LiftTiles();
  void PutBackBoard();
  void PutBackEverything();
  void Finish();

  Handle<zeroPlayer> zero;
  Handle<bossPlayer> boss;
  Handle<vuzevoz::ui> ui;
  std::vector<Handle<Button>> pointedAt;
};

}  // namespace vuzevoz
