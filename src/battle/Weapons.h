// What the hero and the boss throw. A weapon flies straight, bursts once on its target and removes itself.
#pragma once

#include <optional>

#include "platform/core/GameObject.h"

namespace vuzevoz {

class Board;
class ui;

class ThrownWeapon : public Component {
 protected:
  Routine FlyTo(Vec3 target);
  void Burst(const std::string& sound);

 private:
  bool collide = false;
};

class weaponControl final : public ThrownWeapon {
 public:
  Handle<Board> board;

  void Damage_text(int damage) { damageText = damage; }
  void Quantity(int quantity_send) { quantity = quantity_send; }
  Routine MoveKnife();

  void Start() override;
  void OnCollisionEnter(GameObject& other) override;
  Members Exposed() override;

 private:
  int damageText = 0;
  int quantity = 0;
  Handle<vuzevoz::ui> ui;
};

class BossWeaponControl final : public ThrownWeapon {
 public:
  Routine MoveKnife();

  void Start() override { StartRoutine(MoveKnife()); }
  void OnCollisionEnter(GameObject& other) override;
};

// The colour of the damage pop-up, by how long the chain was for its board.
std::optional<Color> DamageTint(int width, int tiles);

}  // namespace vuzevoz
