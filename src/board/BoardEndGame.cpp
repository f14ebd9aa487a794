/*
 * Tests whether a move is left and, if not, stops the game. CheckEndGame looks for two neighbours
 * one digit apart; when there are none, NoMatch opens a panel as long as a re-deal or the ad for
 * one remains, and otherwise EndGame closes the game. From the panel, Refill leads back into play
 * with a new deal.
 */
#include "ads/AdMob_baner.h"
#include "board/Board.h"
#include "screens/Holds.h"
#include "screens/ui.h"
#include "services/PlayServicesGoogle.h"
#include "services/Reports.h"
#include "state/PlayerResource.h"
#include "state/SaveSystem.h"

namespace vuzevoz {

// True also when the test has just stopped the game, so Press checks GameIsPaused as well. A move
// found before the first hole counts.
bool Board::CheckEndGame() {
  countStep = false;
  for (const Tile& tile : allDots) {
    if (!tile) return false;
    countStep = static_cast<bool>(Neighbour(tile, {-1, 1}));
    if (countStep) return true;
  }

  // Game time is about to freeze, and a turn that was still waiting would never end.
  FinishTurn();
  // With no re-deals left and the ad unused the panel still opens; the game ends once both are
  // gone.
  ReadCounter(refill) >= 1 || !AdReward ? NoMatch() : EndGame();
  return true;
}

void Board::NoMatch() {
  AdMob_baner::Instance->Show();
  Time().timeScale = 0;
  ui->NoMatchLayer->SetActive(true);
  Run().GameIsPaused = true;
}

void Board::CloseNoMatch() {
  ui->NoMatchLayer->SetActive(false);
  Holds::RunTime();
  Holds::ReleaseInput();
  Holds::HideBanner();
}

void Board::EndGame() {
  endGame = true;
  // Saves are taken from PlayerResource, so the flag goes there before SaveGame runs below.
  ToPlayerResources("endGame");
  ReportEndGame(*this, "no match");
  Time().timeScale = 0;
  ui->NoMatchLayer->SetActive(false);
  ui->EndGameLayer->SetActive(true);
  Run().GameIsPaused = true;
  ui->EndGameScore->text = SaveSystem::Decrypt(score);
  ui->EndGameHiScore->text = SaveSystem::Decrypt(hiScore);
  SubmitScores(Run().CurrentMode().value());
  PlayServicesGoogle::Instance->SaveGame();
  AdMob_baner::Instance->Show();
}

void Board::Refill(bool layer) {
  int left = ReadCounter(refill);
  // The no-move panel itself pauses the game, so a click from there must pass in spite of the
  // pause.
  if (left >= 1 && (layer || !Run().GameIsPaused)) {
    if (layer) CloseNoMatch();
    Redeal();
    if (!layer) ReportButtonClick("Refill");
    if (--left == 0) OfferAdRefill();
  }
  Store(refill, left, "refill");
}

void Board::OfferAdRefill() {
  ui->RefillButton->SetActive(false);
  ui->AdRefillButton->SetActive(true);
  ui->RefillButtonLayer->SetActive(false);
  ui->AdRefillButtonLayer->SetActive(true);
}

}  // namespace vuzevoz
