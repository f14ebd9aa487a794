// How brightly each pixel of the window is lit. Light changes slowly, so it is worked out in coarse cells.
#pragma once

#include "platform/graphics/Camera.h"
#include "platform/graphics/Visual.h"

namespace vuzevoz {

class LightMap {
 public:
  // Works out the cells that touch `area`.
  void Update(const PixelRect& area, const Camera& camera, Color ambient,
              const std::vector<DrawLight>& lights);

  // A factor for each colour of each pixel in a row, where 128 leaves it as it is.
  [[nodiscard]] const Pixel* Row(int y) const { return rows.Row(y / cell); }

  [[nodiscard]] static PixelRect Reach(const DrawLight& light, const Camera& camera);

 private:
  static constexpr int cell = 4;
  // One row for each row of cells, at the window's full width.
  Bitmap rows;
};

}  // namespace vuzevoz
