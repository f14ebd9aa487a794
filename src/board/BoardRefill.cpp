/*
 * Clears a finished chain from the board and fills the holes. AnimDestroy leaves animated copies
 * where the tiles were, and Destroy empties the slots and starts DecreaseRow, which waits a moment
 * before tiles drop and new ones appear. FinishTurn does that remaining work at once for all
 * pending clearings. Both paths drop before they refill, so that new tiles come in on top.
 */
#include "board/Board.h"
#include "board/Rules.h"
#include "platform/Engine.h"
#include "state/PlayerResource.h"

namespace vuzevoz {

void Board::AnimDestroy(std::vector<Tile>& chain, std::size_t length) {
  for (std::size_t i = 0; i < length; ++i) {
    if (i > 0) lines.at(i - 1)->SetActive(false);
    // Digits start at 1 and dots at 0, so digit 3 copies dots.at(2).
    const Template& original = dots.at(static_cast<std::size_t>(DigitOf(chain[i]) - 1));
    GameObject& copy = GetWorld().Instantiate(original, {Vec2(chain[i]->Position()), 1});
    copy.name = copy.tag = "anim";
    copy.scale = Vec2(scaleBoard);
    copy.Get<BoxCollider>()->enabled = false;
    copy.Get<Animator>()->SetTrigger("destroy");
  }
  // Comes last, because the copies take their digit and place from the live tiles.
  Destroy(chain, length);
}

void Board::Destroy(std::vector<Tile>& chain, std::size_t length) {
  // A destroyed tile's handle is empty, and so is its slot.
  for (std::size_t i = 0; i < length; ++i) std::exchange(chain[i], {})->Destroy();
  clearings.push_back(StartRoutine(DecreaseRow()));
}

Routine Board::DecreaseRow() {
  Run().anim_board_destroy = true;
  co_await WaitFor(0.32s);
  // Every clearing waits equally long, so the one that wakes first is the oldest, at the front.
  clearings.erase(clearings.begin());
  DeleteAnim();
  DropTiles();
  Refilling();
}

void Board::FinishTurn() {
  CancelChain();
  if (clearings.empty()) return;
  for (RoutineHandle& clearing : std::exchange(clearings, {})) clearing.Stop();
  DeleteAnim();
  DropTiles();
  Refilling();
}

void Board::DeleteAnim() {
  for (GameObject* copy : GetWorld().FindWithTag("anim")) copy->Destroy();
}

void Board::DropTiles() {
  for (int column = 0; column < width; ++column) {
    int holes = 0;
    // Rows run upwards, so a slot is free before a tile moves into it. With holes at rows 1 and 2,
    // the tile at row 3 goes to row 1 and the one at row 4 to row 2.
    for (int row = 0; row < height; ++row) {
      Tile& tile = At(column, row);
      if (!tile) ++holes;
      if (!tile || holes == 0) continue;
      // A chain begun during the wait would be torn apart by the drop.
      if (std::ranges::find(CollectedNumbers, tile) != CollectedNumbers.end()) CancelChain();
      tile->SetPosition({Vec2(column, row - holes) * scaleBoard, tile->Position().z});
      At(column, row - holes) = std::exchange(tile, {});
    }
  }
}

void Board::Refilling() {
  for (int column = 0; column < width; ++column) {
    for (int row = 0; row < height; ++row) {
      if (At(column, row)) continue;
      // Scanned anew for each hole, so that digits just placed count towards the limit.
      const std::vector<int> eligible = Scan();
      const int pick = GetWorld().random.Range(0, static_cast<int>(eligible.size()));
      MakeTile(column, row, eligible.at(static_cast<std::size_t>(pick)), "");
    }
  }
  std::ranges::fill(TagForRandomRefill, 0);
  if (std::exchange(changelvl, false)) ShuffleBoardChangeLevel();
  CollectBoardToSave();
}

std::vector<int> Board::Scan() {
  TagForRandomRefill = Digits();
  return EligibleDigits(TagForRandomRefill, width, difficult);
}

}  // namespace vuzevoz
