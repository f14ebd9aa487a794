// What the two screens hold. The functions below the first two each build one part of a screen.
#pragma once

#include "platform/core/World.h"

namespace vuzevoz {

class Board;
class Pause;
class Timer;
class Tutorial;
class ui;

ScreenOrder BuildMenu(GameObject& root);
ScreenOrder BuildMain(GameObject& root);

// The eight components that live for the whole run. Later menus' copies destroy themselves.
ScreenOrder BuildLongLived(GameObject& root);

// Returns the scenery, the boss and the hero, in the order of their creation steps.
std::vector<Component*> BuildBattle(GameObject& root, Board& board);
void BuildDisplay(GameObject& canvas, ui& display, Board& board, Pause& pause, Timer& timer);
Tutorial& BuildTutorial(GameObject& canvas);

}  // namespace vuzevoz
