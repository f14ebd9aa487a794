/*
 * Puts digits on the board as tiles and reads them back. New, saved and permuted boards all go
 * through PlaceTiles, which fills the grid column by column, in the order in which Digits lists
 * it. A cell holds one handle, so a board that already has tiles must pass through ClearGrid
 * first, or the old ones would stay in the world unreferenced.
 */
#include "board/Board.h"
#include "board/Rules.h"
#include "platform/Engine.h"
#include "platform/core/Text.h"

namespace vuzevoz {

int DigitOf(const Tile& tile) { return ParseInt(tile->tag).value(); }

std::vector<int> Board::Digits() const {
  std::vector<int> digits;
  // A hole is written as 0, a digit that MakeTile can't build, since it looks up entry digit - 1.
  for (const Tile& tile : allDots) digits.push_back(tile ? DigitOf(tile) : 0);
  return digits;
}

void Board::MakeTile(int column, int row, int digit, const char* namePrefix) {
  const Template& original = dots.at(static_cast<std::size_t>(digit - 1));
  GameObject& tile = GetWorld().Instantiate(original, {Vec2(column, row) * scaleBoard, 1});
  tile.SetParent(Object());
  tile.name = fmt::format("{}( {}, {} )", namePrefix, column, row);
  tile.scale *= scaleBoard;
  At(column, row) = &tile;
}

void Board::PlaceTiles(const std::vector<int>& digits) {
  auto digit = digits.begin();
  for (int column = 0; column < width; ++column) {
    for (int row = 0; row < height; ++row) MakeTile(column, row, *digit++, "t ");
  }
}

void Board::ClearGrid() {
  // The chain and the hint refer to tiles, so both are undone while those tiles still exist.
  CancelChain();
  Draw(false);
  for (const Tile& tile : allDots) {
    if (tile) tile->Destroy();
  }
}

void Board::Shuffle() { numbers = Deal(width, GetWorld().random); }

void Board::SetUp() {
  std::vector<int> digits = numbers;
  // The deal counts from 0 and the tiles from 1, so a dealt 0 becomes the digit 1.
  for (int& digit : digits) ++digit;
  PlaceTiles(digits);
}

void Board::SetUpLoaded() {
  if (const auto digits = FromBoardString(loadedBoard, width)) return PlaceTiles(*digits);
  Log::Error("The saved board does not fit a {0} by {0} game, so a new one is dealt", width);
  Redeal();
}

void Board::Redeal() {
  ClearGrid();
  Shuffle();
  SetUp();
  CollectBoardToSave();
}

void Board::ShuffleBoardChangeLevel() {
  std::vector<int> digits = Digits();
  Permute(digits, GetWorld().random);
  ClearGrid();
  PlaceTiles(digits);
}

void Board::CollectBoardToSave() {
  loadedBoard = ToBoardString(Digits());
  ToPlayerResources("loadedBoard");
  EndTurn();
}

}  // namespace vuzevoz
