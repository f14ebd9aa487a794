/*
 * Works out light factors on a coarse grid: Update sets aside the lights that can't reach the
 * area, samples the rest at each cell's centre and repeats the factor across the cell's width.
 */
#include "platform/graphics/LightMap.h"

namespace vuzevoz {

PixelRect LightMap::Reach(const DrawLight& light, const Camera& camera) {
  const Vec2 centre = camera.WorldToScreen()(light.position);
  // One cell wider, since a pixel takes the light of its cell's centre, which may lie nearer.
  const float radius = light.outerRadius * camera.PixelsPerUnit() + cell;
  const glm::ivec2 low = glm::floor(centre - radius);
  const glm::ivec2 high = glm::ceil(centre + radius);
  return {low.x, low.y, high.x, high.y};
}

void LightMap::Update(const PixelRect& area, const Camera& camera, Color ambient,
                      const std::vector<DrawLight>& lights) {
  // Rounded up to whole cells: 1366 pixels take 342 cells, or 1368 entries, so the last cell's
  // fill fits.
  const glm::ivec2 cells = (camera.WindowSize() + cell - 1) / cell;
  if (rows.width != cells.x * cell || rows.height != cells.y) rows = Bitmap(cells.x * cell, cells.y);

  std::vector<const DrawLight*> near;
  for (const DrawLight& light : lights) {
    if (!(Reach(light, camera) & area).Empty()) near.push_back(&light);
  }

  const Affine toWorld = camera.WorldToScreen().Inverse();
  for (int row = area.top / cell; row * cell < area.bottom; ++row) {
    for (int column = area.left / cell; column * cell < area.right; ++column) {
      const Vec2 point = toWorld((Vec2(column, row) + 0.5F) * static_cast<float>(cell));
      Vec3 sum(ambient.r, ambient.g, ambient.b);
      for (const DrawLight* light : near) {
        const float inside = light->outerRadius - glm::distance(point, light->position);
        if (inside <= 0) continue;
        // With radii 1 and 5, a point 3 away gets a share of 0.5 and so a quarter of the colour.
        const float share = std::min(inside / (light->outerRadius - light->innerRadius), 1.0F);
        sum += Vec3(light->color.r, light->color.g, light->color.b) * (share * share);
      }
      const glm::uvec3 factor = glm::clamp(sum * 128.0F, 0.0F, 255.0F);
      std::fill_n(rows.Row(row) + column * cell, cell,
                  128U << 24 | factor.r << 16 | factor.g << 8 | factor.b);
    }
  }
}

}  // namespace vuzevoz
