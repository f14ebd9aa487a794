/*
 * Prepares a board for play and keeps its counters in step with the run's stored state. Awake
 * copies the fields of the current mode from Run() into the board; Start then sizes the lists,
 * applies the rule for the width and goes on with a resumed or a new game. From there the board
 * works on its own copies: Store encodes a number, and ToPlayerResources shows the value and
 * writes it back. A change made without that last step stays unknown to Run().
 */
#include "ads/AdMob_baner.h"
#include "audio/AudioManager.h"
#include "battle/Level.h"
#include "battle/bossPlayer.h"
#include "battle/zeroPlayer.h"
#include "board/Board.h"
#include "board/Rules.h"
#include "localization/LanguageManager.h"
#include "platform/Engine.h"
#include "screens/Pause.h"
#include "screens/ui.h"
#include "state/PlayerResource.h"
#include "state/SaveSystem.h"

namespace vuzevoz {

void Board::Awake() {
  zero = GetWorld().Find<zeroPlayer>();
  ui = GetWorld().Find<vuzevoz::ui>();
  Level = GetWorld().Find<vuzevoz::Level>();
  boss = GetWorld().Find<bossPlayer>();
  AdMob_baner::Instance->board = this;
  Run().TurnIsOn = false;

  const auto mode = Run().CurrentMode();
  if (!mode) return;
  const ModeFields stored = FieldsOf(Run(), *mode);
  width = stored.width;
  height = stored.height;
  hints = stored.hint;
  refill = stored.refill;
  score = stored.score;
  hiScore = stored.hiScore;
  loadedBoard = stored.loadedBoard;
  damage = stored.damage;
  endGame = stored.EndGame;
  AdReward = stored.AdReward;
  level = stored.level;
  turnx2 = stored.turnx2;
  // This cooldown is used in time trial alone and is read from the run directly, not through the
  // fields of the mode.
  if (mode == Mode::TimeTrial) turnTime = Run().turnTime;
}

void Board::Start() {
  const auto side = static_cast<std::size_t>(width);
  allDots.resize(side * side);
  numbers.resize(side * side);
  TagForRandomRefill.resize(side * side);
  CollectedNumbers.resize(side);
  ShowStoredValues();

  const SizeRule rule = RuleFor(width);
  difficult = rule.difficult;
  difficultTime = rule.difficultTime;
  scaleBoard = rule.scaleBoard;

  zero->ChangeZero(level);
  boss->ChangeBoss(level);
  ui->BossHealth(ReadCounter(damage), level);
  StartMusic();
  Run().isLoaded ? SetUpResumedGame() : SetUpNewGame();

  for (int i = 0; i < width - 1; ++i) {
    GameObject& line = GetWorld().Instantiate(sampleLine);
    line.name = fmt::format("line {}", i);
    line.SetActive(false);
    lines.push_back(line.Get<LineRenderer>());
  }
}

void Board::ShowStoredValues() {
  for (const char* key : {"score", "hints", "refill", "hiScore"}) Display(key);
  if (ReadCounter(hints) == 0) OfferAdHint();
  if (ReadCounter(refill) == 0) OfferAdRefill();
  if (AdReward) ShowAdRefillState();
}

void Board::StartMusic() {
  const auto audio = GetWorld().Find<AudioManager>();
  audio->FadeOutByName("music_menu", 2);
  audio->played = true;
  audio->StartRoutine(audio->ShufflePlay());
}

void Board::SetUpResumedGame() {
  Level->LoadLevel(level);
  SetUpLoaded();
  // Cleared once used, so the next Start sets up a new game unless the flag is set again.
  Run().isLoaded = false;
  StartRoutine(ui->LightsOnOff(true));

  for (const auto& button : {ui->HintButton, ui->RefillButton, ui->DamageX2Button, ui->PlusTimeButton}) {
    button->interactable = true;
  }
  ui->Tutorial->interactable = !pause->tutorialLayers->ActiveSelf() && !InFinalLevel();
  if (ReadCounter(turnx2) >= 1) ui->ShowDoubledTurns(true);

  if (Run().InTimeTrial()) {
    Run().starttimer = true;
    ui->timerimg->SetActive(true);
    // The loop above switched this button on; a cooldown that is still running switches it off
    // again.
    if (ReadCounter(turnTime) >= 1) {
      ui->PlusTimeButton->interactable = false;
      Faces(ui->PlusTimeButton).SecondImage->SetActive(true);
      // Called for the display, since Awake has just read this value from the run.
      ToPlayerResources("turnTime");
    }
  }
  if (InFinalLevel()) ui->DoubleScoreInsteadOfDamage(true);
  Display("turnx2");
}

void Board::SetUpNewGame() {
  // Score deals no damage while this is set.
  Run().zeroMove = true;
  zero->Object().Get<Animator>()->SetBool("run", true);
  StartRoutine(ui->LightsOnOff(false));
  // The scenery switches the board on again when the first level begins.
  SetActive(false);
  Shuffle();
  SetUp();
  ui->DoubleScoreInsteadOfDamage(false);
}

bool Board::InFinalLevel() const { return level == Run().FinalLevel(); }

// Keys without a label, such as "damage" or "level", pass through without effect, so
// ToPlayerResources can call this for whichever key it matches.
void Board::Display(const std::string& key) {
  if (key == "score") {
    ui->scoreText->text = SaveSystem::Decrypt(score);
  } else if (key == "hiScore") {
    ui->HighscoreText->text = SaveSystem::Decrypt(hiScore);
  } else if (key == "hints") {
    Faces(ui->HintButton).CountText->text = SaveSystem::Decrypt(hints);
  } else if (key == "refill") {
    Faces(ui->RefillButton).CountText->text = Faces(ui->RefillButtonLayer).CountText->text =
        SaveSystem::Decrypt(refill);
  } else if (key == "turnx2") {
    ui->turnLeftText->text = LocalText(InFinalLevel() ? "turn_left_score" : "turn_left_damage") + " " +
                             SaveSystem::Decrypt(turnx2);
  } else if (key == "turnTime") {
    const float waiting = static_cast<float>(ReadCounter(turnTime)) / extraTimeCooldown;
    // With a quarter of the cooldown left, the fill is 0.75.
    Faces(ui->PlusTimeButton).SecondImage->SetFillAmount(1 - waiting);
  }
}

void Board::ToPlayerResources(const std::string& data) {
  const auto mode = Run().CurrentMode();
  if (!mode) return;
  // Tells whether the key matched, so the || chain below stops at the first match and writes a
  // single field.
  const auto mirror = [&](std::string_view key, auto& stored, const auto& own) {
    if (data != key) return false;
    Display(data);
    stored = own;
    return true;
  };

  // The members refer to the run's own fields, so assigning through them changes Run().
  const ModeFields run = FieldsOf(Run(), *mode);
  const bool known = mirror("hints", run.hint, hints) || mirror("refill", run.refill, refill) ||
                     mirror("loadedBoard", run.loadedBoard, loadedBoard) ||
                     mirror("damage", run.damage, damage) || mirror("endGame", run.EndGame, endGame) ||
                     mirror("turnx2", run.turnx2, turnx2) || mirror("level", run.level, level) ||
                     mirror("AdReward", run.AdReward, AdReward) || mirror("hiScore", run.hiScore, hiScore) ||
                     mirror("score", run.score, score) ||
                     (mode == Mode::TimeTrial && mirror("turnTime", Run().turnTime, turnTime));
  // Reached by an unknown key, and by "turnTime" outside time trial; neither changes a field.
  if (!known) Log::Info("default");
}

// The key must name the same field as the counter. With another key the new value would stay in
// the board, and a different field would be shown and written back.
void Board::Store(std::string& counter, int value, const std::string& key) {
  counter = MakeCounter(value);
  ToPlayerResources(key);
}

}  // namespace vuzevoz
