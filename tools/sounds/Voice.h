// The synthesiser: one note becomes samples.
#pragma once

#include "Score.h"

namespace sounds {

// The samples start and end at silence. The seed picks the noise, so that no two drum strokes are alike.
std::vector<double> RenderNote(const Note& note, unsigned seed);

}  // namespace sounds
