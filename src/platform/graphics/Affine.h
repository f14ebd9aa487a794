// A 2D transform: where the two axes and the origin go.
#pragma once

#include <cmath>
#include <numbers>

#include "platform/core/Math.h"

namespace vuzevoz {

// Maps points by weighting two axis vectors with their coordinates and adding the origin; such
// maps can be built, chained and inverted.
struct Affine {
  Vec2 x{1, 0};
  Vec2 y{0, 1};
  Vec2 origin{};

  static Affine Move(Vec2 by) { return {.origin = by}; }
  static Affine Scale(Vec2 by) { return {.x = {by.x, 0}, .y = {0, by.y}}; }
  static Affine Turn(float degrees) {
    const float angle = degrees * std::numbers::pi_v<float> / 180;
    return {.x = {std::cos(angle), std::sin(angle)}, .y = {-std::sin(angle), std::cos(angle)}};
  }

  Vec2 operator()(Vec2 point) const { return origin + x * point.x + y * point.y; }
  // `inner` applies first.
  Affine operator*(const Affine& inner) const {
    // Axes are directions, so the outer origin acts on the inner origin alone.
    return {x * inner.x.x + y * inner.x.y, x * inner.y.x + y * inner.y.y, (*this)(inner.origin)};
  }

  [[nodiscard]] float Determinant() const { return x.x * y.y - x.y * y.x; }
  [[nodiscard]] Affine Inverse() const {
    // Needs a determinant other than zero. The move back goes first because the origin was added
    // last.
    const Affine linear{Vec2(y.y, -x.y) / Determinant(), Vec2(-y.x, x.x) / Determinant()};
    return linear * Move(-origin);
  }
};

}  // namespace vuzevoz
