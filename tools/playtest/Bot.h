// A player who sees only the tiles on the screen and has only the pointer.
#pragma once

#include "playtest/Playtest.h"

namespace vuzevoz {

using Chain = std::vector<TileView>;

// The first of the longest chains. Empty if no two tiles make one.
Chain LongestChain(const std::vector<TileView>& tiles);

// Presses on the first tile and moves through the rest, a frame for each, and keeps the pointer down.
void Trace(Playtest& game, const Chain& chain);
// Traces the chain and lets go.
void Drag(Playtest& game, const Chain& chain);

}  // namespace vuzevoz
