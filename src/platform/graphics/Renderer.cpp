/*
 * Walks the scene tree into a flat list, turns each item into a stamp with pixel bounds, and mixes
 * a hash of every visible stamp and light into the cells it reaches. The cells whose hash differs
 * from the last painted one are joined into runs, and the stamps are painted again, back to front,
 * inside those runs. The order in Render matters: the list and its keys are filled first, marking
 * must be finished before the hashes are compared, and the cache is trimmed only after painting.
 */
#include "platform/graphics/Renderer.h"

#include <array>
#include <bit>
#include <ranges>

namespace vuzevoz {
namespace {

// Room for the backdrops around the current level and for the figures, in canvases.
constexpr std::size_t cacheBudget = 10;

// The result depends on the order of the calls, so two overlapping stamps that change places also
// change the hash of their cells.
std::uint64_t Mix(std::uint64_t hash, std::uint64_t value) {
  return std::rotl((hash ^ value) * 0x9E3779B97F4A7C15U, 29);
}

// Each value is read as four-byte words, so its size must be a multiple of four. That is why
// Render widens a bool to an int first.
template <class... Values>
std::uint64_t HashOf(const Values&... values) {
  // Starting from one keeps leading zeros from vanishing, since Mix(0, 0) is 0.
  std::uint64_t hash = 1;
  const auto add = [&hash]<class Value>(const Value& value) {
    for (const auto word : std::bit_cast<std::array<std::uint32_t, sizeof(Value) / 4>>(value))
      hash = Mix(hash, word);
  };
  (add(values), ...);
  return hash;
}

// The pixels whose centres a transformed box may cover.
PixelRect Cover(const Affine& transform, Vec2 low, Vec2 high) {
  // The absolute values of the transformed half axes add up to the upright box around a turned
  // one. Rounding then picks pixels by their centres: edges at 2.3 and 5.6 give 2 to 6, which are
  // the pixels with centres from 2.5 to 5.5.
  const Vec2 centre = transform((low + high) / 2.0F);
  const Vec2 half = (high - low) / 2.0F;
  const Vec2 reach = glm::abs(transform.x * half.x) + glm::abs(transform.y * half.y);
  // A float beyond the range of an int has no defined conversion, so far-off edges are pulled in
  // first.
  constexpr float far = 1e6F;
  const glm::ivec2 from = glm::round(glm::clamp(centre - reach, -far, far));
  const glm::ivec2 to = glm::round(glm::clamp(centre + reach, -far, far));
  return {from.x, from.y, to.x, to.y};
}

// Whether the picture would be shown upright and at the very size at which it was rasterised.
bool IsUnscaled(const Affine& toScreen, float pixelsPerUnit) {
  // World y points up and bitmap rows run down, hence the -1. The limit allows an error of about
  // 0.0003 for each pixel, or a third of a pixel over a thousand.
  const Vec2 x = toScreen.x / pixelsPerUnit - Vec2(1, 0);
  const Vec2 y = toScreen.y / pixelsPerUnit - Vec2(0, -1);
  return glm::dot(x, x) + glm::dot(y, y) < 1e-7F;
}

// An item that can't be seen returns early with its bounds untouched, and Render drops stamps
// whose bounds are empty.
Stamp Place(const DrawItem& item, const Bitmap* bitmap, const Camera& camera) {
  const Affine toScreen = camera.WorldToScreen() * item.state.transform;
  Stamp stamp{.bitmap = bitmap, .lit = item.lit, .tint = ToPixel(item.state.tint)};
  if (stamp.tint == 0) return stamp;
  if (bitmap == nullptr) {
    stamp.bounds = Cover(toScreen, Vec2(-0.5F), Vec2(0.5F));
    return stamp;
  }

  // A picture rasterised at twice its size fails this test: its axis comes out as 0.5 rather than
  // 1, so it takes the general path.
  stamp.aligned = IsUnscaled(toScreen, camera.PixelsPerUnit() * item.state.detail);
  // An aligned bitmap moves by whole pixels, so its pixels fall exactly on those of the canvas.
  // Otherwise it is shifted to its origin, scaled to world units with y flipped, and then placed
  // on the screen.
  const Affine fromBitmap = stamp.aligned ? Affine::Move(glm::floor(toScreen.origin - bitmap->origin + 0.5F))
                                          : toScreen * Affine::Scale(Vec2(1, -1) / bitmap->pixelsPerUnit) *
                                                Affine::Move(-bitmap->origin);
  // Written as a negation so that a NaN is turned away too. A flattened picture has no inverse to
  // take below.
  if (!(std::abs(fromBitmap.Determinant()) > 1e-5F)) return stamp;

  const Vec2 size(bitmap->width, bitmap->height);
  // Rows count from the top, so the share from the bottom is cut at the upper edge: a height of 40
  // with a fill of 0.25 shows rows 30 to 40. The mapping to the bitmap stays that of the whole
  // picture.
  stamp.bounds = Cover(fromBitmap, {0, size.y * (1 - item.fill.y)}, {size.x * item.fill.x, size.y});
  stamp.toBitmap = fromBitmap.Inverse();
  return stamp;
}

}  // namespace

// The state comes by value, so what one object changes reaches its descendants but not its
// siblings. An inactive object hides its whole subtree.
void Renderer::Collect(GameObject& object, DrawState state) {
  if (!object.ActiveSelf()) return;
  state.transform = state.transform * Affine::Move(object.DrawnLocalPosition()) * Affine::Scale(object.scale);
  state.detail *= std::abs(object.scale.y);

  for (const auto& component : object.Components()) {
    // Every Adjust runs before the first Draw, so the order of an object's components doesn't
    // decide which of them are affected.
    if (const auto* visual = dynamic_cast<const Visual*>(component.get())) visual->Adjust(state);
  }
  for (const auto& component : object.Components()) {
    if (auto* visual = dynamic_cast<Visual*>(component.get())) visual->Draw(state, list);
  }
  for (const auto& child : object.Children()) Collect(*child, state);
}

void Renderer::Prepare(GameObject& root, const Camera& camera) {
  list.items.clear();
  list.lights.clear();
  list.upcoming.clear();
  Collect(root, {});
  std::ranges::stable_sort(list.items, {}, [](const DrawItem& item) { return item.state.sorting; });

  const float pixelsPerUnit = camera.PixelsPerUnit();
  // From the front, which leaves the large pictures at the back at the head of the workers' queue.
  keys.assign(list.items.size(), 0);
  // The keys run parallel to the sorted items, and a key left at zero marks an item without a
  // picture.
  for (std::size_t i = keys.size(); i-- > 0;) {
    const DrawItem& item = list.items[i];
    if (item.picture) keys[i] = cache.Request(item.picture, pixelsPerUnit * item.state.detail, true);
  }
}

std::vector<PixelRect> Renderer::Render(GameObject& root, const Camera& camera) {
  Prepare(root, camera);

  const glm::ivec2 window = camera.WindowSize();
  if (canvas.width != window.x || canvas.height != window.y) {
    canvas = Bitmap(window.x, window.y);
    // Rounded up, so a width of 100 gives four cells, the last only four pixels wide. The zeroed
    // hashes then make the cells of the new canvas count as changed.
    cells = (window + cell - 1) / cell;
    paintedHashes.assign(static_cast<std::size_t>(cells.x * cells.y), 0);
  }
  const PixelRect viewport = camera.Viewport() & canvas.Area();
  // Each cell starts from what affects the whole canvas, so a change of viewport, ambient light or
  // background repaints everything.
  hashes.assign(paintedHashes.size(), HashOf(viewport, ambient, background));

  // While the workers make the large pictures, this thread makes the text and the small ones.
  for (const BitmapCache::Key key : keys | std::views::reverse) {
    if (key != 0) cache.Get(key);
  }

  stamps.clear();
  for (std::size_t i = 0; i < list.items.size(); ++i) {
    const DrawItem& item = list.items[i];
    Stamp stamp = Place(item, item.picture ? &cache.Get(keys[i]) : nullptr, camera);
    stamp.bounds = stamp.bounds & viewport;
    if (stamp.bounds.Empty()) continue;
    Mark(stamp.bounds, HashOf(keys[i], stamp.bounds, stamp.toBitmap, stamp.tint, int{stamp.lit}));
    stamps.push_back(stamp);
  }
  for (const DrawLight& light : list.lights) Mark(LightMap::Reach(light, camera) & viewport, HashOf(light));

  auto changed = ChangedRuns();
  for (const PixelRect& run : changed) {
    // The lights of a run must be brought up to date before the stamps that are painted with them.
    lightMap.Update(run, camera, ambient, list.lights);
    for (int y = run.top; y < run.bottom; ++y)
      std::fill_n(canvas.Row(y) + run.left, run.Width(), ToPixel(background));
    for (const Stamp& stamp : stamps) Paint(canvas, stamp, run, lightMap);
  }

  for (const auto& [picture, detail] : list.upcoming)
    cache.Request(picture, camera.PixelsPerUnit() * detail, false);
  // The stamps point at bitmaps in the cache, so nothing may be dropped before the painting is
  // done. A canvas of 1000 by 1000 allows 40 million bytes.
  cache.Trim(cacheBudget * canvas.pixels.size() * sizeof(Pixel));
  return changed;
}

// The area must already be clipped to the canvas, since the cells are indexed without a check. An
// area from 40 to 70 across marks columns 1 and 2.
void Renderer::Mark(const PixelRect& area, std::uint64_t hash) {
  if (area.Empty()) return;
  for (int row = area.top / cell; row * cell < area.bottom; ++row) {
    for (int column = area.left / cell; column * cell < area.right; ++column) {
      auto& cellHash = hashes[static_cast<std::size_t>(row * cells.x + column)];
      cellHash = Mix(cellHash, hash);
    }
  }
}

std::vector<PixelRect> Renderer::ChangedRuns() {
  std::vector<PixelRect> runs;
  std::size_t index = 0;
  for (int row = 0; row < cells.y; ++row) {
    for (int column = 0; column < cells.x; ++column, ++index) {
      // The new hash is stored as it is compared, so the caller has to paint every run it gets: a
      // skipped one would not be reported again.
      if (std::exchange(paintedHashes[index], hashes[index]) == hashes[index]) continue;
      const PixelRect area =
          PixelRect{column * cell, row * cell, (column + 1) * cell, (row + 1) * cell} & canvas.Area();
      // Only neighbours in one row are joined, so changed cells 3, 4 and 5 become one run from 96
      // to 192. Comparing the tops keeps a run from continuing into the next row.
      if (!runs.empty() && runs.back().top == area.top && runs.back().right == area.left) {
        runs.back().right = area.right;
      } else {
        runs.push_back(area);
      }
    }
  }
  return runs;
}

}  // namespace vuzevoz
