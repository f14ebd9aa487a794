/*
 * Leads the player through the tips by raising parts of the game above a translucent overlay.
 * Awake opens tip 0 for a new game, goes straight to ShowTip for a loaded one, or switches the
 * tutorial off. ShowTip clears away an earlier run and opens tip 1, and NextTip moves on from
 * there. Finish records that the tips were seen; CloseTip, which leaves tip 0, does not.
 */
#include "screens/Tutorial.h"

#include "battle/bossPlayer.h"
#include "battle/zeroPlayer.h"
#include "board/Board.h"
#include "platform/Engine.h"
#include "screens/Holds.h"
#include "screens/ui.h"
#include "state/PlayerResource.h"
#include "state/SaveSystem.h"

namespace vuzevoz {
namespace {

constexpr int lastBossLevel = 8;
constexpr Vec2 fingerPlace{3, 12};

// Sibling indices in the display, on either side of the overlay.
constexpr int buttonsLifted = 11;
constexpr int buttonsAtRest = 6;
constexpr int gaugeLifted = 10;
constexpr int gaugeAtRest = 3;

}  // namespace

void Tutorial::Awake() {
  zero = GetWorld().Find<zeroPlayer>();
  boss = GetWorld().Find<bossPlayer>();
  board = GetWorld().Find<Board>();
  ui = GetWorld().Find<vuzevoz::ui>();

  // Finish sets showtutorial, so true means that the tips are done and no longer wanted.
  const bool wanted = !Settings::Instance->showtutorial;
  const bool opensNewGame = wanted && !Run().isLoaded;
  Tips.at(0)->SetActive(opensNewGame);
  if (opensNewGame) {
    Run().GameIsPaused = true;
  } else if (wanted && board->level <= lastBossLevel) {
    StartRoutine(ShowTip());
  } else {
    SetActive(false);
  }
}

void Tutorial::CloseTip() {
  Log::Info("Close Tip");
  Tips.at(0)->SetActive(false);
  SetActive(false);
  Holds::RunTime();
  Holds::ReleaseInput();
}

Routine Tutorial::ShowTip() {
  while (Run().TurnIsOn || Tips.at(0)->ActiveSelf()) co_await NextPhysicsStep();
  // That turn may have beaten the last boss.
  if (board->InFinalLevel()) co_return;

  // The tips can be started again while they show, from the pause menu or by the next boss.
  PutBackEverything();
  ui->Tutorial->interactable = false;
  Object().Get<Image>()->color = Color::Bytes(123, 141, 150, 150);
  LiftSprite(*boss->sprite, true, bossOrder);
  fingerBoss->SetPosition({fingerPlace, Position().z});
  SetActive(true);
  Show(1);
  Run().GameIsPaused = true;
}

// `index` is the tip to open. The cases rely on a rising order, since what one raises a later one
// lowers: the boss at 2, the buttons at 6, the board at 8, the life gauge at 9, the timer at 10.
// Tip 1 belongs to ShowTip, so an index of 1 does nothing here.
void Tutorial::NextTip(int index) {
  const bool timeTrial = Run().InTimeTrial();
  switch (index) {
    case 2:
      PointAt({ui->DamageX2Button});
      LiftSprite(*boss->sprite, false, bossOrder);
      ui->ButtonHolder->SetSiblingIndex(buttonsLifted);
      break;
    case 3:
      (timeTrial ? tip3NextTime : tip3Next)->SetActive(true);
      PointAt({ui->HintButton, ui->AdHintButton});
      break;
    case 4: PointAt({ui->PlusTimeButton}); break;
    case 5: PointAt({ui->RefillButton, ui->AdRefillButton}); break;
    case 6:
      PointAt({});
      ui->ButtonHolder->SetSiblingIndex(buttonsAtRest);
      LiftTiles();
      break;
    case 7:
      board->Hint(0, 0);
      // Order 250 keeps the lines above the tiles, which tip 6 raised to 201 in the same layer.
      for (const auto& line : board->lines) line->sorting = {SortingLayer::super_hi, 250};
      break;
    case 8:
      tip6Next->SetActive(timeTrial);
      tip6Close->SetActive(!timeTrial);
      fingerLineLife->SetPosition({fingerPlace, Position().z});
      PutBackBoard();
      ui->lifeTurnLayer->SetSiblingIndex(gaugeLifted);
      break;
    case 9:
      ui->lifeTurnLayer->SetSiblingIndex(gaugeAtRest);
      // Only time trial goes on to the timer. In normal mode tip 8 is the last, and index 9 just
      // ends the tutorial.
      if (!timeTrial) return Finish();
      ui->timerimg->SetSiblingIndex(gaugeLifted);
      break;
    case 10: ui->timerimg->SetSiblingIndex(gaugeAtRest); return Finish();
    default: return;
  }
  Show(index);
}

void Tutorial::Show(int tip) {
  for (int i = 0; const auto& panel : Tips) panel->SetActive(i++ == tip);
}

// The old list is swapped out and its fingers hidden before the new ones show, so a button in both
// lists keeps its finger. An empty list clears them all.
void Tutorial::PointAt(std::initializer_list<Handle<Button>> buttons) {
  for (const auto& button : std::exchange(pointedAt, buttons)) Faces(button).Finger->SetActive(false);
  for (const auto& button : buttons) Faces(button).Finger->SetActive(true);
}

void Tutorial::LiftSprite(Sprite& sprite, bool lifted, int restingOrder) const {
  sprite.sorting =
      lifted ? Sorting{SortingLayer::super_hi, 201} : Sorting{SortingLayer::Default, restingOrder};
  sprite.material = materials.at(lifted ? 1 : 0);
}

void Tutorial::LiftTiles() {
  for (Sprite* sprite : board->Object().AllShown<Sprite>()) {
    LiftSprite(*sprite, true, tileOrder);
    NumbersAndLines.emplace_back(sprite);
  }
}

void Tutorial::PutBackBoard() {
  // Taking the list leaves it empty, so a second call finds no tiles to lower.
  for (const auto& sprite : std::exchange(NumbersAndLines, {})) {
    if (sprite) LiftSprite(*sprite, false, tileOrder);
  }
  for (const auto& line : board->lines) line->sorting = {SortingLayer::Default, lineOrder};
  board->Draw(false);
}

// Leaves out the boss's sprite, because ShowTip, the one caller, raises it again straight after.
void Tutorial::PutBackEverything() {
  PointAt({});
  PutBackBoard();
  ui->lifeTurnLayer->SetSiblingIndex(gaugeAtRest);
  ui->timerimg->SetSiblingIndex(gaugeAtRest);
  ui->ButtonHolder->SetSiblingIndex(buttonsAtRest);
}

void Tutorial::Finish() {
  for (const auto& panel : Tips) panel->SetActive(false);
  SetActive(false);
  ui->Tutorial->interactable = true;
  Settings::Instance->showtutorial = true;
  SaveSystem::Instance->SettingsSave();
  Holds::RunTime();
  Holds::ReleaseInput();
}

}  // namespace vuzevoz
