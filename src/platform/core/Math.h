// Vectors, boxes and colours. World space has y up; one unit is the pitch of the largest board.
#pragma once

#include <cstdint>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace vuzevoz {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

struct Box {
  Vec2 centre{};
  Vec2 size{};

  // A point is a box of no size, so the edges count as inside.
  [[nodiscard]] bool Contains(Vec2 point) const { return Touches({point, {}}); }
  [[nodiscard]] bool Touches(const Box& other) const {
    // On each axis, the distance between the centres less half of both sizes: widths 4 and 2 with
    // centres 3 apart give 0, which still touches.
    const Vec2 gap = glm::abs(other.centre - centre) - (size + other.size) / 2.0F;
    return gap.x <= 0 && gap.y <= 0;
  }
};

struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color Bytes(unsigned red, unsigned green, unsigned blue, unsigned alpha = 255) {
    const auto unit = [](unsigned byte) { return static_cast<float>(byte) / 255.0F; };
    return {unit(red), unit(green), unit(blue), unit(alpha)};
  }
  static constexpr Color Hex(std::uint32_t rgb, unsigned alpha = 255) {
    // 0xFF8000 splits into 255, 128 and 0: full red, about half green, no blue.
    return Bytes((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF, alpha);
  }
  // Works as a tint: white, the default, changes nothing.
  constexpr Color operator*(const Color& by) const { return {r * by.r, g * by.g, b * by.b, a * by.a}; }
  bool operator==(const Color&) const = default;
};

}  // namespace vuzevoz
