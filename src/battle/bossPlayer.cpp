/*
 * Brings the boss into place and keeps it attacking. In a resumed game Awake puts it there at
 * once; otherwise MoveToStart runs it in. Both ways end in TakePlace, which clears Run().bossMove
 * and schedules the first attack, and RandomAttackTimer then starts the loop. While bossMove is
 * set, the loop keeps running but throws nothing.
 */
#include "battle/bossPlayer.h"

#include <limits>

#include "battle/PacedMove.h"
#include "board/Board.h"
#include "platform/Engine.h"
#include "screens/Tutorial.h"
#include "screens/ui.h"
#include "state/PlayerResource.h"
#include "state/Settings.h"

namespace vuzevoz {

void bossPlayer::Awake() {
  ui = GetWorld().Find<vuzevoz::ui>();
  board = GetWorld().Find<Board>();
  tutorial = GetWorld().Find<Tutorial>();

  if (Run().isLoaded) {
    Object().SetPosition({place, Position().z});
    TakePlace();
  } else {
    Run().bossMove = true;
    ui->LifeBarBackground->SetActive(false);
    ui->turnLeft->SetActive(false);
  }
}

void bossPlayer::TakePlace() {
  Run().bossMove = false;
  const Seconds delay(GetWorld().random.Range(5.0F, 15.0F));
  // Kept so that RandomAttackTimer can tell this call from an older one: with a delay of 8 at time
  // 100, a call at 103 is ignored and the one at 108 starts the loop.
  firstAttack = Time().time + delay.count();
  Invoke("RandomAttackTimer", delay);
  ui->LifeBarBackground->SetActive(true);
}

void bossPlayer::RandomAttackTimer() {
  // The call that the previous boss left behind may come before this boss's own, or after it.
  if (!boss->ActiveSelf() || Time().time < firstAttack || attackLoop.Running()) return;
  attackLoop = StartRoutine(Attack(board->level));
}

Routine bossPlayer::Attack(int level) {
  for (;; level = board->level) {
    if (!Run().bossMove && !Run().GameIsPaused) {
      Figure().SetTrigger("attack");
      GameObject& thrown = GetWorld().Instantiate(weapon.at(static_cast<std::size_t>(level)));
      thrown.SetParent(Object());
      thrown.name = "weapon_boss_temp";
    }
    // The wait stands outside the condition, so a paused or moving boss still suspends the loop
    // instead of spinning in it.
    co_await WaitFor(Seconds(GetWorld().random.Range(10.0F, 15.0F)));
  }
}

Routine bossPlayer::MoveToStart() {
  startPosition = {12.59F, place.y, Position().z};
  endPosition = {place, Position().z};
  // Until TakePlace sets a real time, a call left over from the previous boss finds every time too
  // early and returns.
  firstAttack = std::numeric_limits<double>::infinity();
  Run().bossMove = true;
  Figure().SetBool("run", true);
  Object().SetPosition(startPosition);
  co_await PacedMove(Object(), endPosition, Run().speed);

  TakePlace();
  Figure().SetBool("run", false);
  ui->Tutorial->interactable = true;
  if (ReadCounter(board->turnx2) >= 1) ui->ShowDoubledTurns(true);
  // The tutorial's own object is hidden until its tip shows, so it can't host the wait.
  if (!Settings::Instance->showtutorial) StartRoutine(tutorial->ShowTip());
}

void bossPlayer::ChangeBoss(int level) {
  // Returns before the level is used as an index, since the controllers are one for each boss.
  if (level == Run().FinalLevel()) return SetActive(false);
  Figure().SetController(Animation.at(static_cast<std::size_t>(level)));
}

}  // namespace vuzevoz
