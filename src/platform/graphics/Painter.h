// The pixel loops: one bitmap, placed, tinted and lit, blended onto the canvas.
#pragma once

#include "platform/graphics/LightMap.h"

namespace vuzevoz {

struct Stamp {
  // Without a bitmap, `tint` fills the bounds.
  const Bitmap* bitmap = nullptr;
  PixelRect bounds{};
  // From canvas pixels to the bitmap's. When `aligned`, it is a move by whole pixels.
  Affine toBitmap{};
  bool aligned = false;
  bool lit = false;
  Pixel tint = 0xFFFFFFFF;
};

Pixel ToPixel(Color color);

// Paints the part of the stamp that lies within `clip`.
void Paint(Bitmap& canvas, const Stamp& stamp, const PixelRect& clip, const LightMap& light);

}  // namespace vuzevoz
