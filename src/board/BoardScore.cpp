/*
 * Pays out a chain when it ends: points, boss damage, extra time in time trial, and the step to
 * the next level. Score works on local copies of the score and the doubled turns and stores them
 * at the end. Damage must be dealt before ChangeLevel compares it, and ChangeLevel must set
 * changelvl before the clearing refills the board, because Refilling consumes that flag.
 */
#include "battle/zeroPlayer.h"
#include "board/Board.h"
#include "board/Rules.h"
#include "platform/Engine.h"
#include "screens/ui.h"
#include "services/PlayServicesGoogle.h"
#include "services/Reports.h"
#include "state/PlayerResource.h"

namespace vuzevoz {

void Board::Score(std::vector<Tile>& chain, std::size_t length) {
  int total = ReadCounter(score);
  int doubledTurns = ReadCounter(turnx2);

  if (length >= 2) {
    const int tiles = static_cast<int>(length);
    const int base = ChainPoints(width, tiles);
    // A doubled turn goes to the damage while there is a boss, and to the points after that.
    const auto worth = [&](bool doubles) {
      if (!doubles || doubledTurns <= 0) return base;
      --doubledTurns;
      return 2 * base;
    };

    const bool wasFinalLevel = InFinalLevel();
    total = SaturatingSum(total, worth(wasFinalLevel));
    ScoreToAchieve(total);
    if (total > ReadCounter(hiScore)) Store(hiScore, total, "hiScore");
    if (!Run().zeroMove && !Run().bossMove) DealDamage(worth(!wasFinalLevel), tiles);
    if (Run().InTimeTrial()) EarnTime(tiles);
    StartRoutine(ChangeLevel());
    // ChangeLevel has already stored zero, which the local count would otherwise overwrite below.
    if (InFinalLevel() && !wasFinalLevel) doubledTurns = 0;
    AnimDestroy(chain, length);
  } else {
    // A lone tile stays on the board; only its slot in the chain is emptied.
    const Tile tile = std::exchange(chain.front(), {});
    SetSelected(tile, false);
    tile->name = "ok";
    EndTurn();
  }

  const bool adIsLoading = Faces(ui->DamageX2Button).IsLoading() && Faces(ui->ScoreX2Button).IsLoading();
  if (doubledTurns <= 0 && !adIsLoading) ui->ShowDoubledTurns(false);
  Store(score, total, "score");
  Store(turnx2, doubledTurns, "turnx2");
  // ChangeLevel raises the level without mirroring it, so that is done here.
  ToPlayerResources("level");
}

void Board::DealDamage(int amount, int tiles) {
  zero->Attack(level, amount, tiles);
  Store(damage, SaturatingSum(ReadCounter(damage), amount), "damage");
}

void Board::EarnTime(int tiles) {
  const int cooldown = SaturatingSum(ReadCounter(turnTime), -1);
  // On width 5 a tile earns 0.2 + 0.5 seconds, so 3 tiles earn 2.1.
  Run().time += (difficultTime + static_cast<float>(width) / 10) * static_cast<float>(tiles);
  if (const ButtonController& faces = Faces(ui->PlusTimeButton); cooldown <= 0 && !faces.IsLoading()) {
    ui->PlusTimeButton->interactable = true;
    faces.SecondImage->SetActive(false);
  }
  Store(turnTime, cooldown, "turnTime");
}

void Board::ScoreToAchieve(int newScore) {
  constexpr int window = 1000;
  for (const auto& [from, achievement] : scoreAchievements) {
    // A threshold of 5000 answers to totals from 5000 to 5999, so a long game does not keep asking
    // for it.
    if (newScore >= from && newScore < from + window) PlayServicesGoogle::UnlockAchievement(achievement);
  }
}

Routine Board::ChangeLevel() {
  const int need = Run().DamageBefore(level + 1);
  if (!InFinalLevel() && ReadCounter(damage) >= need) {
    changelvl = true;
    ++level;
    ui->LifeBarBackground->SetActive(false);
    ui->turnLeft->SetActive(false);
    StartRoutine(zero->KillTheBoss());
    if (InFinalLevel()) {
      ui->DoubleScoreInsteadOfDamage(true);
      Store(turnx2, 0, "turnx2");
    } else {
      // The excess is dropped, so every boss starts at full health.
      Store(damage, need, "damage");
      ui->BossHealth(need, level);
    }
    Platform().analytics->LogEvent("ChangeLevel",
                                   {{"To_level", std::to_string(level)}, {"GameMode", Run().gameMode}});
  }
  // The only wait stands last, because Score reads the new level right after starting this
  // routine.
  co_await NextPhysicsStep();
}

}  // namespace vuzevoz
