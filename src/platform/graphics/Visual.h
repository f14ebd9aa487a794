// What components hand to the renderer. The tree is walked once for each picture, parents before children.
#pragma once

#include "platform/core/GameObject.h"
#include "platform/graphics/Affine.h"
#include "platform/graphics/Bitmap.h"

namespace vuzevoz {

// From back to front.
enum class SortingLayer { Default, Display, super_hi, Dialogs, System, Ad };

// Within one layer and order, the tree's order decides.
struct Sorting {
  SortingLayer layer = SortingLayer::Default;
  int order = 0;
  auto operator<=>(const Sorting&) const = default;
};

// What an object inherits from its ancestors.
struct DrawState {
  Affine transform{};
  // The scale at rest, at which pictures are rasterised. Passing effects change only `transform`.
  float detail = 1;
  Color tint{};
  Sorting sorting{};
};

struct DrawItem {
  // Without a picture, a solid square of one unit.
  PicturePtr picture;
  DrawState state;
  bool lit = false;
  // The share that shows, from the left and from the bottom.
  Vec2 fill{1, 1};
};

struct DrawLight {
  Vec2 position;
  float innerRadius;
  float outerRadius;
  // Already multiplied by the intensity.
  Color color;
};

struct DrawList {
  Rasterizer& rasterizer;
  std::vector<DrawItem> items{};
  std::vector<DrawLight> lights{};
  // Pictures that will be shown soon, each with its detail.
  std::vector<std::pair<PicturePtr, float>> upcoming{};
};

class Visual : public Component {
 public:
  // Changes how the whole object, and everything below it, is drawn.
  virtual void Adjust(DrawState& /*state*/) const {}
  virtual void Draw(const DrawState& /*state*/, DrawList& /*list*/) {}
};

}  // namespace vuzevoz
