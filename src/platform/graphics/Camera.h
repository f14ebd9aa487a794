// The orthographic view. Its shape is chosen when a screen opens and kept while that screen lasts. A window
// made wider gets bars; one made narrower first loses the view's sides.
#pragma once

#include "platform/graphics/Affine.h"
#include "platform/graphics/Bitmap.h"

namespace vuzevoz {

class Camera {
 public:
  // Shapes the view like the window, showing at least `least` and at most `most` world units.
  void Frame(Vec2 lookAt, Vec2 least, Vec2 most) {
    const Vec2 fit = Vec2(window) / least;
    view = {lookAt, glm::min(Vec2(window) / std::min(fit.x, fit.y), most)};
    leastWidth = least.x;
  }
  void SetWindowSize(glm::ivec2 pixels) { window = glm::max(pixels, 1); }

  [[nodiscard]] glm::ivec2 WindowSize() const { return window; }
  [[nodiscard]] const Box& View() const { return view; }
  [[nodiscard]] float PixelsPerUnit() const {
    const Vec2 fit = Vec2(window) / Vec2(leastWidth, view.size.y);
    return std::min(fit.x, fit.y);
  }
  // The part of the window between the bars.
  [[nodiscard]] PixelRect Viewport() const {
    const glm::ivec2 bar =
        glm::max(glm::ceil((Vec2(window) - view.size * PixelsPerUnit()) / 2.0F - 0.01F), 0.0F);
    return {bar.x, bar.y, window.x - bar.x, window.y - bar.y};
  }

  [[nodiscard]] Affine WorldToScreen() const {
    return Affine::Move(Vec2(window) / 2.0F) * Affine::Scale(Vec2(1, -1) * PixelsPerUnit()) *
           Affine::Move(-view.centre);
  }
  [[nodiscard]] Vec2 ScreenToWorld(Vec2 pixel) const { return WorldToScreen().Inverse()(pixel); }
  // The viewport runs from (0, 0) at the bottom left to (1, 1).
  [[nodiscard]] Vec3 ViewportToWorld(Vec2 point, float depth) const {
    return {view.centre + (point - 0.5F) * view.size, depth};
  }

 private:
  glm::ivec2 window{1, 1};
  Box view{{0, 0}, {1, 1}};
  float leastWidth = 1;
};

}  // namespace vuzevoz
