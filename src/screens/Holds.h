// The one place that decides whether the game screen may go on. Whoever closes a panel asks here, and gets
// nothing while another panel still holds the game.
#pragma once

namespace vuzevoz::Holds {

// Whether the no-move, end or time-out panel shows.
bool GameIsStuckOrOver();

// Clears the pause flag, which gates the pointer and the clock, unless any panel shows.
void ReleaseInput();

// These two are refused under the pause menu, and under the no-move, end and time-out panels.
void RunTime();
void HideBanner();

}  // namespace vuzevoz::Holds
