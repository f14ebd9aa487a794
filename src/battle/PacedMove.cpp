/*
 * Moves objects along a line or an arc in physics steps. PacedMove and PacedJump each build a path
 * from a share between 0 and 1, and Follow walks it until the share reaches its end or `cutShort`
 * says stop. The start is fixed when either is called, not when the routine first runs.
 */
#include "battle/PacedMove.h"

#include <algorithm>
#include <cmath>

namespace vuzevoz {
namespace {

using Path = std::function<Vec3(float share)>;

Routine Follow(Handle<GameObject> object, Path path, Vec3 target, float speed,
               std::function<bool()> cutShort) {
  // The straight distance sets the pace for arcs too, so a jump lasts as long as a straight move
  // between the same points.
  const float distance = glm::distance(object->Position(), target);
  // Speed 5 over distance 10 covers half the path per second. With no distance, a step of 2 ends
  // the loop after one pass and avoids dividing by zero.
  const float step = distance > 0 ? speed / distance * Clock::fixedDeltaTime : 2;
  for (float moveTime = 0; moveTime <= 1 && !(cutShort && cutShort());) {
    moveTime += step;
    // The last step lands exactly on the target, whatever rounding has built up.
    object->StepTo(moveTime < 1 ? path(moveTime) : target);
    co_await NextPhysicsStep();
  }
}

}  // namespace

Routine PacedMove(GameObject& object, Vec3 target, float speed, std::function<bool()> cutShort) {
  const auto line = [from = object.Position(), target](float share) {
    return from + (target - from) * share;
  };
  return Follow(&object, line, target, speed, std::move(cutShort));
}

Routine PacedJump(GameObject& object, Vec3 target, float speed, float sag) {
  const Vec3 from = object.Position();
  // The arc turns about a point below the middle, so a larger `sag` makes it flatter. A `sag` of 0
  // leaves opposite vectors, which Slerp joins by a straight line.
  const Vec3 centre = (from + target) / 2.0F - Vec3(0, sag, 0);
  const auto arc = [=](float share) { return centre + Slerp(from - centre, target - centre, share); };
  return Follow(&object, arc, target, speed, {});
}

Vec3 Slerp(Vec3 from, Vec3 to, float share) {
  const float fromLength = glm::length(from);
  const float toLength = glm::length(to);
  // Zero for parallel, opposite or zero vectors, which the test below catches before any division
  // by a length or by the sine.
  const float area = glm::length(glm::cross(from, to));
  // Parallel vectors span no plane to turn in.
  if (area <= 1e-6F * fromLength * toLength) return glm::mix(from, to, share);

  const float angle = std::atan2(area, glm::dot(from, to));
  const Vec3 direction =
      (from / fromLength * std::sin((1 - share) * angle) + to / toLength * std::sin(share * angle)) /
      std::sin(angle);
  // The length changes evenly from one vector's to the other's while the direction turns.
  return direction * std::lerp(fromLength, toLength, share);
}

}  // namespace vuzevoz
