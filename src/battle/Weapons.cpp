/*
 * Flies the thrown weapons and handles what they hit. Start launches a routine that moves the
 * weapon towards a fixed target and then has it removed; a collision on the way calls Burst, whose
 * flag cuts that flight short. The hero's weapon receives its numbers as messages from
 * zeroPlayer::Attack and shows them in the damage pop-up on impact, while the boss's weapon just
 * bursts.
 */
#include "battle/Weapons.h"

#include "audio/AudioManager.h"
#include "battle/PacedMove.h"
#include "board/Board.h"
#include "platform/Engine.h"
#include "screens/ui.h"
#include "state/PlayerResource.h"

namespace vuzevoz {

Routine ThrownWeapon::FlyTo(Vec3 target) {
  return PacedMove(Object(), target, Run().weaponSpeed, [this] { return collide; });
}

void ThrownWeapon::Burst(const std::string& sound) {
  collide = true;
  GetWorld().Find<AudioManager>()->Play(sound);
  Object().Get<Animator>()->SetTrigger("destroy");
  // Without its collider the weapon can't strike a second time while it waits to be removed.
  Object().Get<BoxCollider>()->enabled = false;
}

Members weaponControl::Exposed() {
  return {.messages = {{"Damage_text", [this](int value) { Damage_text(value); }},
                       {"Quantity", [this](int value) { Quantity(value); }}}};
}

void weaponControl::Start() {
  ui = GetWorld().Find<vuzevoz::ui>();
  board = GetWorld().Find<Board>();
  StartRoutine(MoveKnife());
}

Routine weaponControl::MoveKnife() {
  co_await FlyTo(Position() + Vec3(10, 0, 0));
  co_await WaitFor(0.25s);
  ui->damagePic->SetActive(false);
  Object().DestroyAfter(2s);
}

void weaponControl::OnCollisionEnter(GameObject& other) {
  if (other.tag != "boss") return;
  Burst("attack");
  // The health bar follows the board's stored damage; damageText is just the number for the
  // pop-up.
  ui->BossHealth(ReadCounter(board->damage), board->level);
  ui->damagePic->SetPosition(Position() + Vec3(1, 1, 0));
  ui->damagePic->SetActive(true);
  ui->damageText->text = std::to_string(damageText);
  if (const auto tint = DamageTint(board->width, quantity)) ui->damagePic->Get<Image>()->color = *tint;
}

Routine BossWeaponControl::MoveKnife() {
  const Vec3 target{-5.0F, 12.5F, Position().z};
  co_await FlyTo(target);
  Object().DestroyAfter(2s);
}

void BossWeaponControl::OnCollisionEnter(GameObject& other) {
  if (other.tag == "zero") Burst("attack_b");
}

std::optional<Color> DamageTint(int width, int tiles) {
  if (width < smallestBoard || width > largestBoard || tiles > width) return {};
  // Entry 0 belongs to smallestBoard. One width up the limit is 6: a chain of 6 gets the first
  // colour, 4 or 5 the second, and 3 or fewer the third.
  constexpr std::array redFrom{5, 6, 6, 7, 7};
  if (tiles >= redFrom.at(static_cast<std::size_t>(width - smallestBoard))) return Color::Bytes(239, 83, 80);
  return tiles > 3 ? Color::Bytes(255, 112, 67) : Color::Bytes(253, 216, 75);
}

}  // namespace vuzevoz
