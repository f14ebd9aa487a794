/*
 * Searches the board for a chain to suggest and draws it. Hint grows one candidate from each cell
 * that has a fitting neighbour and gathers them in collectHint; Comparer picks one of the longest
 * at random and has Draw show it. HintNumbers holds first the chain being grown and then the one
 * on show, so the old hint must be cleared with Draw(false) before a search, or its tiles would
 * stay enlarged.
 */
#include "board/Board.h"
#include "platform/Engine.h"
#include "screens/ui.h"
#include "services/Reports.h"
#include "state/PlayerResource.h"

namespace vuzevoz {

void Board::HintButton() {
  Draw(false);
  int left = ReadCounter(hints);
  if (left >= 1 && !Run().GameIsPaused) {
    // With no hint shown, none is spent.
    if (!Hint(0, 0)) return;
    ReportButtonClick("Hint");
    --left;
  }
  if (left == 0) OfferAdHint();
  Store(hints, left, "hints");
}

void Board::OfferAdHint() {
  ui->HintButton->SetActive(false);
  ui->AdHintButton->SetActive(true);
}

Tile Board::Neighbour(const Tile& tile, std::initializer_list<int> steps) const {
  // Wide enough for the diagonal neighbours, and too narrow for the cells beyond.
  const float reach = 1.2F * scaleBoard;
  for (const Tile other : Platform().physics.OverlapCircle(tile->Position(), reach, GridTiles())) {
    // The step is the neighbour's digit minus the tile's own: from a 4, step -1 finds a 3. The
    // tile itself differs by 0 and so never matches.
    if (std::ranges::find(steps, DigitOf(other) - DigitOf(tile)) != steps.end()) return other;
  }
  return {};
}

// Greedy: through each cell one chain is grown, always by the first neighbour that fits.
bool Board::Hint(int a, int b) {
  if (std::ranges::find(allDots, Tile{}) != allDots.end()) return false;

  for (int cell = a * height + b; cell < width * height; ++cell) {
    // Reverses the index made in At: with a height of 5, cell 7 is column 1, row 2.
    const Tile start = At(cell / height, cell % height);
    const Tile first = Neighbour(start, {-1, 1});
    hint = static_cast<bool>(first);
    if (!hint) continue;
    HintNumbers = {start, first};
    DigitOf(first) < DigitOf(start) ? HintSearchMinus(first) : HintSearchPlus(first);
    collectHint.push_back(std::exchange(HintNumbers, {}));
  }
  if (collectHint.empty()) return false;
  Comparer();
  return true;
}

void Board::HintSearchMinus(Tile TempHintItem) {
  while ((TempHintItem = Neighbour(TempHintItem, {-1}))) HintNumbers.push_back(TempHintItem);
  // A fall such as 4, 3, 2 becomes 2, 3, 4, which puts the starting tile last, and the search goes
  // on upwards from there with a 5.
  std::ranges::reverse(HintNumbers);
  HintSearchPlus(HintNumbers.back());
}

// The digit rises with each step, so no tile can come twice and the loop must end.
void Board::HintSearchPlus(Tile TempHintItem) {
  while ((TempHintItem = Neighbour(TempHintItem, {1}))) HintNumbers.push_back(TempHintItem);
}

void Board::Comparer() {
  const std::size_t longest = std::ranges::max_element(collectHint, {}, &std::vector<Tile>::size)->size();
  std::erase_if(collectHint, [longest](const auto& chain) { return chain.size() < longest; });
  const int pick = GetWorld().random.Range(0, static_cast<int>(collectHint.size()));
  HintNumbers = collectHint.at(static_cast<std::size_t>(pick));
  // Hint only appends here, so leftovers would compete in the next search.
  collectHint.clear();
  Draw(true);
}

void Board::Draw(bool draw) {
  std::erase(HintNumbers, Tile{});
  for (const Tile& tile : HintNumbers) SetSelected(tile, draw);
  if (draw) {
    for (std::size_t i = 1; i < HintNumbers.size(); ++i) ShowLine(i - 1, HintNumbers[i - 1], HintNumbers[i]);
  } else {
    HintNumbers.clear();
    // Chains use the same lines, so Press calls this before its chain has any.
    for (const auto& line : lines) line->SetActive(false);
  }
}

}  // namespace vuzevoz
