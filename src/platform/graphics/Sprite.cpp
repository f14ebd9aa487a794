/*
 * Turns sprites, lines and lights into entries of the draw list. A sprite holds one pose for each
 * part of its rig, matched by index, so a new rig always goes through Rest, which builds the poses
 * anew. Draw places each part by climbing through its parents to the root, and lists the pictures
 * of invisible parts as upcoming.
 */
#include "platform/graphics/Sprite.h"

namespace vuzevoz {
namespace {

float Oversampling(Sprite::Motion motion) { return motion == Sprite::Motion::Lively ? 2 : 1; }

}  // namespace

Sprite::Sprite(RigPtr look, int order, Motion kind) : sorting{SortingLayer::Default, order}, motion(kind) {
  SetRig(std::move(look));
}

void Sprite::SetRig(RigPtr look) {
  rig = std::move(look);
  Rest();
}

void Sprite::Rest() {
  pose.clear();
  for (const Rig::Part& part : rig->parts) pose.push_back({.alpha = part.hidden ? 0.0F : 1.0F});
}

// The scale must equal the detail that the sprite will later be drawn with, or the bitmap made
// ahead is not the one it needs.
void Sprite::Prepare(const Rig& upcoming, Motion kind, float scale, DrawList& list) {
  for (const Rig::Part& part : upcoming.parts) {
    if (part.picture) list.upcoming.emplace_back(part.picture, scale * Oversampling(kind));
  }
}

// The climb ends at index 0, so every chain of parents has to lead there.
DrawState Sprite::PartState(std::size_t index, const DrawState& whole) const {
  const Rig::Part& part = rig->parts[index];
  const PartPose& own = pose[index];
  DrawState state = index == 0 ? whole : PartState(part.parent, whole);
  // Pivots are measured from the rig's origin, not from the parent, so each step ends by moving
  // back by the pivot. At rest the two moves cancel out, and otherwise the part turns and scales
  // about its pivot.
  state.transform = state.transform * Affine::Move(part.pivot + Vec2(own.x, own.y));
  if (own.angle != 0) state.transform = state.transform * Affine::Turn(own.angle);
  state.transform =
      state.transform * Affine::Scale(Vec2(own.sx, own.sy) * own.scale) * Affine::Move(-part.pivot);
  state.tint.a *= own.alpha;
  return state;
}

void Sprite::Draw(const DrawState& state, DrawList& list) {
  const DrawState whole{state.transform, state.detail * Oversampling(motion), state.tint * color, sorting};
  const bool lit = receivesLight && material == Material::Normal;
  for (std::size_t i = 0; i < pose.size(); ++i) {
    const PicturePtr& picture = rig->parts[i].picture;
    if (!picture) continue;
    if (pose[i].alpha > 0) {
      list.items.push_back({picture, PartState(i, whole), lit});
    } else {
      list.upcoming.emplace_back(picture, whole.detail);
    }
  }
}

void LineRenderer::Draw(const DrawState& state, DrawList& list) {
  const Vec2 along = points[1] - points[0];
  const float length = glm::length(along);
  // With an inset of zero this also stops a line of no length, which would divide by zero below.
  if (length <= 2 * inset) return;

  // Rounded, so that lines of one length share a picture.
  const Vec2 size = glm::round(Vec2(length - 2 * inset + width, width) * 50.0F) / 50.0F;
  if (std::exchange(pictureSize, size) != size) picture = skin(size);
  const Vec2 direction = along / length;
  // The direction and its left-hand normal turn the picture along the line. The object's own
  // transform is left out because the points are already in world space.
  const Affine placed{direction, {-direction.y, direction.x}, (points[0] + points[1]) / 2.0F};
  list.items.push_back({picture, {placed, Oversampling(Sprite::Motion::Lively), state.tint, sorting}});
}

void Light2D::Draw(const DrawState& state, DrawList& list) {
  if (outerRadius <= innerRadius) return;
  list.lights.push_back(
      {state.transform.origin, innerRadius, outerRadius, color * Color{intensity, intensity, intensity}});
}

}  // namespace vuzevoz
