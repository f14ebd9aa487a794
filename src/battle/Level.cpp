/*
 * Places and slides the backdrops, and starts play once the new one has arrived. LoadLevel sets
 * positions directly, while StartNewGameLevel and ChangeLevel start parallel slides, of which only
 * MoveNewLevel's leads to BeginLevel. Awake measures the screen first, because `overBasicsize`
 * decides whether neighbours have to be placed and moved too.
 */
#include "battle/Level.h"

#include "battle/PacedMove.h"
#include "battle/bossPlayer.h"
#include "battle/zeroPlayer.h"
#include "board/Board.h"
#include "platform/Engine.h"
#include "screens/ui.h"
#include "state/PlayerResource.h"

namespace vuzevoz {
namespace {

constexpr int finalLevel = 9;

// Level 5 has 4 on its left, and level 0 has the opening backdrop, index 10.
int LeftOf(int level) { return level == 0 ? Level::opening : level - 1; }

Vec3 WithX(Vec3 position, float x) { return {x, position.y, position.z}; }
void PlaceAt(GameObject& object, float x) { object.SetPosition(WithX(object.Position(), x)); }
void MoveBy(GameObject& object, float x) { PlaceAt(object, object.Position().x + x); }

}  // namespace

void Level::Awake() {
  zero = GetWorld().Find<zeroPlayer>();
  boss = GetWorld().Find<bossPlayer>();
  board = GetWorld().Find<Board>();
  ui = GetWorld().Find<vuzevoz::ui>();
  screenWidthInWorldUnits = GetScreenSize();
  overBasicsize = screenWidthInWorldUnits > basicScreenWidthInWorldUnits;
}

void Level::Start() {
  if (GetWorld().ActiveScreen() != "Menu" || !overBasicsize) return;
  // Shifts the whole strip left by half the extra width: a screen 18 wide and a backdrop 14 wide
  // give 2.
  for (const auto& backdrop : Levels) MoveBy(*backdrop, -Overhang());
}

float Level::GetScreenSize() const {
  const Camera& camera = Platform().camera;
  // Measured between the middles of the left and right screen edges, at the depth given.
  const float width =
      glm::distance(camera.ViewportToWorld({0, 0.5F}, depth), camera.ViewportToWorld({1, 0.5F}, depth));
  Log::Info("Ширина екрану в світових координатах на глибині {}: {}", depth, width);
  return width;
}

// It never switches off what is to stay on, so that those backdrops' lamps and figures carry on.
void Level::ShowOnly(std::initializer_list<int> backdrops) const {
  for (int i = 0; i < std::ssize(Levels); ++i)
    Backdrop(i).SetActive(std::ranges::find(backdrops, i) != backdrops.end());
}

void Level::LoadLevel(int level) {
  const float width = basicScreenWidthInWorldUnits;
  if (!overBasicsize) {
    ShowOnly({level});
  } else if (level < finalLevel) {
    ShowOnly({LeftOf(level), level, level + 1});
    PlaceAt(Backdrop(LeftOf(level)), -width);
    PlaceAt(Backdrop(level + 1), width);
  } else {
    // Nothing follows the last backdrop, so it is aligned with the screen's right edge.
    ShowOnly({level - 1, level});
    // On a screen 18 wide the last backdrop stands at 2 and the one before it at -12, still one
    // width of 14 apart.
    Backdrop(level).SetPosition(WithX(Backdrop(level - 1).Position(), Overhang()));
    PlaceAt(Backdrop(level - 1), Overhang() - width);
    // The parent has moved right by the overhang, so its child moves back by as much to stay
    // behind the board.
    MoveBy(*board_background, -Overhang());
  }
}

void Level::StartNewGameLevel(bool start) {
  const float width = basicScreenWidthInWorldUnits;
  if (!overBasicsize) {
    // On a narrow screen the first call does the whole slide, and the second has nothing left to
    // do.
    if (!start) return;
    Backdrop(0).SetActive(true);
    StartRoutine(MoveNewLevel(0, width, 0));
    // MoveOldLevel works on the backdrop before its argument, hence the + 1.
    StartRoutine(MoveOldLevel(opening + 1, 0, -width, false));
  } else if (start) {
    MoveBy(Backdrop(opening), -Overhang());
    // The three shifts differ by one width each, which sets the backdrops side by side. From x 0
    // on a screen 18 wide they go to -2, 12 and 26.
    MoveBy(Backdrop(0), width - Overhang());
    MoveBy(Backdrop(1), 2 * width - Overhang());
    ShowOnly({opening, 0, 1});
  } else {
    // The slides start from where the backdrops stand now. From -2, 12 and 26 each has 12 to go,
    // so at one speed they arrive together.
    StartRoutine(MoveNewLevel(0, Backdrop(0).Position().x, 0));
    StartRoutine(MoveOldLevel(opening + 1, Backdrop(opening).Position().x, -width, true));
    StartRoutine(MoveOldLevel(2, Backdrop(1).Position().x, width, true));
  }
}

void Level::ChangeLevel(int level) {
  const float width = basicScreenWidthInWorldUnits;
  if (!overBasicsize) {
    Backdrop(level).SetActive(true);
    StartRoutine(MoveNewLevel(level, width, 0));
    StartRoutine(MoveOldLevel(level, 0, -width, false));
    return;
  }

  const bool isLast = level == finalLevel;
  // The backdrop two places back: 3 when level 5 begins, and the opening one when level 1 begins.
  const int leaving = LeftOf(level - 1);
  // The last level has no successor, so it is named twice instead.
  ShowOnly({leaving, level - 1, level, isLast ? level : level + 1});
  // The last backdrop stops short of the centre, at 2 on a screen 18 wide, where its right edge
  // meets the screen's.
  const float end = isLast ? Overhang() : 0;
  if (isLast) MoveBy(*board_background, -end);
  StartRoutine(MoveNewLevel(level, width, end));
  StartRoutine(MoveOldLevel(level, 0, end - width, true));
  // This one ends two widths to the left and is then switched off.
  StartRoutine(MoveOldLevel(leaving + 1, -width, -2 * width, false));
  if (!isLast) StartRoutine(MoveOldLevel(level + 2, 2 * width, width, true));
}

Routine Level::Slide(int backdrop, float from, float to) {
  GameObject& object = Backdrop(backdrop);
  // Must come before PacedMove, which takes the object's position at the call as its starting
  // point.
  PlaceAt(object, from);
  return PacedMove(object, WithX(object.Position(), to), Run().speed);
}

Routine Level::MoveNewLevel(int level, float postionStart, float positionEnd) {
  co_await Slide(level, postionStart, positionEnd);
  // Reached only after the slide, so the controls and the boss wait for the backdrop to settle.
  BeginLevel(level);
}

Routine Level::MoveOldLevel(int level, float postionStart, float positionEnd, bool showPrev) {
  --level;
  co_await Slide(level, postionStart, positionEnd);
  Backdrop(level).SetActive(showPrev);
}

void Level::BeginLevel(int level) {
  Run().zeroMove = false;
  zero->Object().Get<Animator>()->SetBool("run", false);
  // The final level brings no fight: the hero stops, and the boss, board and buttons are left as
  // they are.
  if (level == Run().FinalLevel()) {
    Run().bossMove = false;
    return;
  }

  if (Run().InTimeTrial()) {
    Run().starttimer = true;
    ui->timerimg->SetActive(true);
    // The button is opened only while the board's counter reads zero or less, as with the double
    // damage below.
    if (ReadCounter(board->turnTime) <= 0) ui->PlusTimeButton->interactable = true;
  }
  boss->SetActive(true);
  board->SetActive(true);
  StartRoutine(ui->LightsOnOff(true));
  ui->HintButton->interactable = true;
  ui->RefillButton->interactable = true;
  if (ReadCounter(board->turnx2) <= 0) ui->DamageX2Button->interactable = true;
  StartRoutine(boss->MoveToStart());
}

}  // namespace vuzevoz
