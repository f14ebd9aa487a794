// The things that stand in the world: sprites, lines and lights.
#pragma once

#include <array>

#include "platform/graphics/Visual.h"

namespace vuzevoz {

// A highlighted sprite ignores the lights and shows at its full brightness.
enum class Material { Normal, Highlight };

struct PartPose {
  float x = 0, y = 0, angle = 0, sx = 1, sy = 1, scale = 1, alpha = 1;
};

// Draws a rig in its pose.
class Sprite final : public Visual {
 public:
  // Art that is always turning or swaying is rasterised at twice its size, to stay sharp when resampled.
  enum class Motion { Still, Lively };

  Sprite(RigPtr look, int order, Motion kind = Motion::Still);

  Sorting sorting;
  Material material = Material::Normal;
  Color color;
  bool receivesLight = true;
  // One for each part of the rig.
  std::vector<PartPose> pose;

  void SetRig(RigPtr look);
  void Rest();

  // Asks for a rig to be rasterised before a sprite shows it.
  static void Prepare(const Rig& upcoming, Motion kind, float scale, DrawList& list);
  void Prepare(DrawList& list) const { Prepare(*rig, motion, Object().WorldScale().y, list); }
  void Draw(const DrawState& state, DrawList& list) override;

 private:
  [[nodiscard]] DrawState PartState(std::size_t index, const DrawState& whole) const;

  RigPtr rig;
  Motion motion;
};

// Draws a picture of any size, given in world units.
using Skin = std::function<PicturePtr(Vec2 size)>;

class LineRenderer final : public Visual {
 public:
  LineRenderer(Skin look, int order) : sorting{SortingLayer::Default, order}, skin(std::move(look)) {}

  // In world space.
  std::array<Vec3, 2> points{};
  Sorting sorting;
  float width = 0.2F;
  // How far short of each point the line stops.
  float inset = 0;

  void Draw(const DrawState& state, DrawList& list) override;

 private:
  Skin skin;
  PicturePtr picture;
  Vec2 pictureSize{};
};

// A point light: full within the inner radius, and gone at the outer.
class Light2D final : public Visual {
 public:
  Color color;
  float intensity = 1;
  float innerRadius = 0;
  float outerRadius = 0;

  void Draw(const DrawState& state, DrawList& list) override;
};

}  // namespace vuzevoz
