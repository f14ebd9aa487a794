// Pixels, and the door to whatever makes them from pictures.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/graphics/Picture.h"

namespace vuzevoz {

// From `left` and `top` up to, but not including, `right` and `bottom`.
struct PixelRect {
  int left = 0, top = 0, right = 0, bottom = 0;

  [[nodiscard]] int Width() const { return right - left; }
  [[nodiscard]] int Height() const { return bottom - top; }
  [[nodiscard]] bool Empty() const { return right <= left || bottom <= top; }
  PixelRect operator&(const PixelRect& other) const {
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
  }
  bool operator==(const PixelRect&) const = default;
};

// 0xAARRGGBB, with the colours multiplied by alpha.
using Pixel = std::uint32_t;

struct Bitmap {
  Bitmap() = default;
  Bitmap(int columns, int rows)
      : width(columns),
        height(rows),
        pixels(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows)) {}

  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;
  // For a rasterised picture: where its origin lies, in pixels from the top left.
  Vec2 origin{};
  float pixelsPerUnit = 1;

  [[nodiscard]] PixelRect Area() const { return {0, 0, width, height}; }
  [[nodiscard]] Pixel* Row(int y) { return pixels.data() + static_cast<std::ptrdiff_t>(y) * width; }
  [[nodiscard]] const Pixel* Row(int y) const {
    return pixels.data() + static_cast<std::ptrdiff_t>(y) * width;
  }
};

class Rasterizer {
 public:
  virtual ~Rasterizer() = default;

  // The bitmap has a clear border of one pixel. SVG pictures may be rasterised on any thread.
  [[nodiscard]] virtual Bitmap Rasterize(const Picture& picture, float pixelsPerUnit) = 0;
  // In ems.
  [[nodiscard]] virtual float TextWidth(const std::string& line) = 0;
  [[nodiscard]] virtual std::string EncodePng(const Bitmap& bitmap) = 0;
};

}  // namespace vuzevoz
