/*
 * Plays the hero's part: his entrance, his throws and the sequence after a boss falls. In a new
 * game Awake starts the run-in, which sits between two calls of Level->StartNewGameLevel; a
 * resumed game puts him in place directly. KillTheBoss leads the hero and the boss through their
 * animations with moves and waits in between, then gives both their new look and hands over to
 * Level->ChangeLevel.
 */
#include "battle/zeroPlayer.h"

#include "battle/Level.h"
#include "battle/PacedMove.h"
#include "battle/bossPlayer.h"
#include "board/Board.h"
#include "platform/Engine.h"
#include "screens/ui.h"
#include "services/PlayServicesGoogle.h"
#include "services/Reports.h"
#include "state/PlayerResource.h"

namespace vuzevoz {

void zeroPlayer::Awake() {
  Level = GetWorld().Find<vuzevoz::Level>();
  board = GetWorld().Find<Board>();
  boss = GetWorld().Find<bossPlayer>();
  ui = GetWorld().Find<vuzevoz::ui>();

  startPosition = Position();
  endPosition = {place, Position().z};
  if (Run().isLoaded) {
    Object().SetPosition(endPosition);
    Run().zeroMove = false;
  } else {
    StartRoutine(MoveToStart());
  }
}

Routine zeroPlayer::MoveToStart() {
  Level->StartNewGameLevel(true);
  co_await PacedMove(Object(), endPosition, Run().speed);
  Level->StartNewGameLevel(false);
}

void zeroPlayer::Attack(int level, int damage, int quantity) {
  Figure().SetTrigger("attack");
  GameObject& thrown = GetWorld().Instantiate(weapon.at(static_cast<std::size_t>(level)));
  thrown.SetParent(Object());
  thrown.name = "weapon_temp";
  // Sent in the same call that makes the weapon, so the numbers are there before it reaches the
  // boss.
  thrown.SendMessage("Damage_text", damage);
  thrown.SendMessage("Quantity", quantity);
}

void zeroPlayer::ChangeZero(int level) {
  Figure().SetController(Animation.at(static_cast<std::size_t>(level)));
}

// `gait` is taken by value because the coroutine needs it again after the wait, to switch the same
// flag off.
Routine zeroPlayer::RunTo(Vec3 target, std::string gait) {
  Figure().SetBool(gait, true);
  co_await PacedMove(Object(), target, speed[1]);
  Figure().SetBool(gait, false);
}

Routine zeroPlayer::KillTheBoss() {
  // The level has already gone up, so the beaten boss is one below it: at level 3 this is 2, the
  // third entry of pick_up_weapon.
  const auto beaten = static_cast<std::size_t>(board->level - 1);
  const Handle<Animator> bossFigure = boss->Object().Get<Animator>();
  ui->Tutorial->interactable = false;
  Run().bossMove = true;
  // Before any wait: the new level is already stored, and the player may not stay for the rest.
  if (beaten < bossAchievements.size()) PlayServicesGoogle::UnlockAchievement(bossAchievements[beaten]);
  co_await WaitFor(1.5s);

  Figure().SetTrigger("kill");
  const Vec3 ontoTheBoss{8, place.y, 1};
  co_await PacedJump(Object(), ontoTheBoss, speed[0], 0.2F);
  bossFigure->SetTrigger("dead");
  co_await WaitFor(Seconds(timing[0]));

  co_await RunTo(pick_up_weapon.at(beaten), "empy_run");
  bossFigure->SetTrigger("clear");
  boss->SetActive(false);
  // Read after the run to the weapon, so the hero keeps the depth he has there.
  const Vec3 home{place, Position().z};
  co_await RunTo(home, "new_weapon_run");

  Figure().SetTrigger("change_zero");
  co_await WaitFor(Seconds(timing[1]));
  // From here the new level is the index, no longer `beaten`.
  ChangeZero(board->level);
  boss->ChangeBoss(board->level);
  Figure().SetBool("run", true);
  Level->ChangeLevel(board->level);
}

}  // namespace vuzevoz
