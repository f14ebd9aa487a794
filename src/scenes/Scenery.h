// The view, and the backdrops with the lamps and the idling digits that their data files place in them.
#pragma once

#include "platform/graphics/Sprite.h"

namespace vuzevoz {

// Shapes the camera for the screen that is opening, and sets the light.
void SetStage();

// `name` is a picture in art/scenery. At x = 0 the backdrop is centred on the camera.
GameObject& Backdrop(GameObject& root, const std::string& name);

// A warm light that flickers.
Light2D& Lamp(GameObject& parent, Vec2 at, float intensity);

// A digit with its feet at `at`.
void IdlingDigit(GameObject& parent, int digit, Vec2 at, float scale);

}  // namespace vuzevoz
