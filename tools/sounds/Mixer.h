// Plays a whole score: places its notes, adds the echo, closes the loop and sets the level.
#pragma once

#include "Score.h"

namespace sounds {

// Returns interleaved samples, exactly as long as the song.
std::vector<float> Mix(const Score& score);

}  // namespace sounds
