// The boss: one object that takes each level's look, runs in, and then throws things at the hero now and
// again, to no effect on the game.
#pragma once

#include "platform/animation/Animator.h"

namespace vuzevoz {

class Board;
class Tutorial;
class ui;

class bossPlayer final : public Component {
 public:
  static constexpr Vec2 place{4.92F, 13};

  Handle<GameObject> boss;
  Handle<GameObject> zero;
  Handle<Board> board;
  Handle<Tutorial> tutorial;
  // One for each boss.
  std::vector<Template> weapon;
  std::vector<AnimatorController> Animation;
  Handle<Sprite> sprite;

  Routine MoveToStart();
  void RandomAttackTimer();
  // The attack loop, which lasts until the boss is switched off.
  Routine Attack(int level);
  // In the final level this switches the boss off.
  void ChangeBoss(int level);

  void Awake() override;
  Members Exposed() override {
    return {.methods = {{"RandomAttackTimer", [this] { RandomAttackTimer(); }}}};
  }

 private:
  void TakePlace();
  [[nodiscard]] Animator& Figure() const { return *Object().Get<Animator>(); }

  Handle<vuzevoz::ui> ui;
  Vec3 startPosition{};
  Vec3 endPosition{};
  RoutineHandle attackLoop;
  // The game time at which this boss's own call of RandomAttackTimer is due.
  double firstAttack = 0;
};

}  // namespace vuzevoz
