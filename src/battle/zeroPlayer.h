// The hero. He runs in, throws a weapon for each chain, and finishes off each beaten boss.
#pragma once

#include "platform/animation/Animator.h"

namespace vuzevoz {

class Board;
class bossPlayer;
class Level;
class ui;

class zeroPlayer final : public Component {
 public:
  static constexpr Vec2 place{1, 13.6F};

  Handle<bossPlayer> boss;
  Handle<Board> board;
  Handle<vuzevoz::Level> Level;
  Handle<vuzevoz::ui> ui;
  // One for each level.
  std::vector<Template> weapon;
  std::vector<AnimatorController> Animation;
  // For each boss, where the hero finds the next weapon.
  std::vector<Vec3> pick_up_weapon;
  // Of the jump, and of the runs that follow it.
  std::array<float, 2> speed{};
  // The waits after the boss's fall, and after the hero's change.
  std::array<float, 2> timing{};
  Vec3 startPosition{};
  Vec3 endPosition{};

  Routine MoveToStart();
  void Attack(int level, int damage, int quantity);
  void ChangeZero(int level);
  // The level-end sequence. The board's level has already gone up.
  Routine KillTheBoss();

  void Awake() override;

 private:
  Routine RunTo(Vec3 target, std::string gait);
  [[nodiscard]] Animator& Figure() const { return *Object().Get<Animator>(); }
};

}  // namespace vuzevoz
