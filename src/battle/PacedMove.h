// The one rule by which everything in the battle moves: one pass in each physics step, at a steady speed.
#pragma once

#include "platform/core/GameObject.h"

namespace vuzevoz {

// From where the object stands to `target`, in a straight line. The move ends one step after the pass that
// arrives, or at the first pass in which `cutShort` holds.
Routine PacedMove(GameObject& object, Vec3 target, float speed, std::function<bool()> cutShort = {});

// As fast as the straight move, but in an arc over a centre that lies `sag` below the line.
Routine PacedJump(GameObject& object, Vec3 target, float speed, float sag);

// Turns from one vector towards the other, and changes the length linearly.
Vec3 Slerp(Vec3 from, Vec3 to, float share);

}  // namespace vuzevoz
