/*
 * Finds the longest path of touching tiles, diagonals included, whose digits rise by one, and
 * draws it with the pointer.
 */
#include "playtest/Bot.h"

namespace vuzevoz {

Chain LongestChain(const std::vector<TileView>& tiles) {
  // From the highest digit down, so that the best way on from each neighbour is already known.
  Chain sorted = tiles;
  std::ranges::stable_sort(sorted, std::greater{}, &TileView::digit);
  std::vector<Chain> best;
  for (const TileView& tile : sorted) {
    Chain onward;
    for (const Chain& chain : best) {
      const TileView& next = chain.front();
      const bool touches = std::abs(next.column - tile.column) <= 1 && std::abs(next.row - tile.row) <= 1;
      // A 3 beside a 4 that leads on to a 5 becomes 3, 4, 5. The strict comparison keeps the first
      // of equally long ways on.
      if (touches && next.digit == tile.digit + 1 && chain.size() > onward.size()) onward = chain;
    }
    onward.insert(onward.begin(), tile);
    best.push_back(std::move(onward));
  }
  const auto longest = std::ranges::max_element(best, {}, &Chain::size);
  // A lone tile is a chain of one here, but no move.
  return longest != best.end() && longest->size() >= 2 ? *longest : Chain{};
}

void Trace(Playtest& game, const Chain& chain) {
  if (chain.empty()) throw Refused("there is no chain to draw");
  game.Down(chain.front().at);
  for (std::size_t i = 1; i < chain.size(); ++i) game.Move(chain[i].at);
}

void Drag(Playtest& game, const Chain& chain) {
  Trace(game, chain);
  game.Up();
}

}  // namespace vuzevoz
