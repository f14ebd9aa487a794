// Draws the scene tree into a canvas in memory, the same way with and without a window. The canvas is cut
// into cells, each with a hash of what covers it, and only cells whose hash has changed are painted again.
#pragma once

#include "platform/graphics/BitmapCache.h"
#include "platform/graphics/Painter.h"

namespace vuzevoz {

class Renderer {
 public:
  explicit Renderer(Rasterizer& pictures) : list{pictures}, cache(pictures) {}

  // The light that reaches every lit sprite.
  Color ambient;
  // What shows where nothing is drawn, and in the bars.
  Color background{0, 0, 0};

  // Returns the parts of the canvas that changed.
  std::vector<PixelRect> Render(GameObject& root, const Camera& camera);
  [[nodiscard]] const Bitmap& Canvas() const { return canvas; }

 private:
  static constexpr int cell = 32;

  // Lists what is to be drawn, and asks for its bitmaps.
  void Prepare(GameObject& root, const Camera& camera);
  void Collect(GameObject& object, DrawState state);
  void Mark(const PixelRect& area, std::uint64_t hash);
  std::vector<PixelRect> ChangedRuns();

  DrawList list;
  BitmapCache cache;
  std::vector<BitmapCache::Key> keys;
  std::vector<Stamp> stamps;
  LightMap lightMap;
  Bitmap canvas;
  glm::ivec2 cells{};
  std::vector<std::uint64_t> hashes;
  std::vector<std::uint64_t> paintedHashes;
};

}  // namespace vuzevoz
