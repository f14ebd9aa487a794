/*
 * Draws the interface's plates as SVG text built from rounded rectangles. A Drawing gathers the
 * shapes back to front, so a later one covers an earlier one, and Svg wraps them at the drawing's
 * size. The skin functions return a function that draws the picture for the size it is given, so a
 * rim keeps its width on small and large plates alike. Console draws one picture at once and
 * returns it as a rig.
 */
#include "scenes/Theme.h"

#include <fmt/core.h>

namespace vuzevoz::Theme {
namespace {

constexpr float outline = 0.06F;
constexpr Color caseFace = Color::Hex(0x3A2F61);
constexpr Color caseSkirt = Color::Hex(0x2A2147);
constexpr Color caseRim = Color::Hex(0x63559A);

// A drawing made of rounded boxes, measured in world units from its top left.
class Drawing {
 public:
  explicit Drawing(Vec2 extent) : size(extent) {}

  // The radius is held to half the shorter side, so a large value such as 1 makes a capsule: a 0.2
  // square gets 0.1 and becomes a circle.
  void Rounded(Vec2 corner, Vec2 extent, float radius, Color color) {
    const auto byte = [](float value) { return std::lround(value * 255); };
    shapes += fmt::format(
        R"(<rect x="{:.1f}" y="{:.1f}" width="{:.1f}" height="{:.1f}" rx="{:.1f}" fill="#{:02x}{:02x}{:02x}" opacity="{:.2f}"/>)",
        Units(corner.x), Units(corner.y), Units(extent.x), Units(extent.y),
        Units(std::min({radius, extent.x / 2, extent.y / 2})), byte(color.r), byte(color.g), byte(color.b),
        color.a);
  }

  // The whole drawing's shape, drawn in by `side` all round and further at the top and the bottom.
  void Inset(float side, float top, float bottom, float radius, Color color) {
    // Taking `side` off the radius keeps the inner corners running parallel to the outer ones.
    Rounded({side, side + top}, size - Vec2(2 * side, 2 * side + top + bottom), radius - side, color);
  }

  // An outlined slab with a skirt below and a rim of light above.
  void Slab(float radius, float depth, const Tone& tone) {
    // Each layer leaves a strip of the one before in sight. With a depth of 0.16, the skirt shows
    // for 0.16 at the bottom and the gloss for 0.06 at the top.
    Inset(0, 0, 0, radius, ink);
    Inset(outline, 0, 0, radius, tone.skirt);
    Inset(outline, 0, depth, radius, tone.gloss);
    Inset(outline, outline, depth, radius, tone.face);
  }

  [[nodiscard]] std::string Svg() const {
    return fmt::format(R"(<svg width="{0:.1f}" height="{1:.1f}" viewBox="0 0 {0:.1f} {1:.1f}">{2}</svg>)",
                       Units(size.x), Units(size.y), shapes);
  }

  const Vec2 size;

 private:
  static float Units(float worldUnits) { return worldUnits * svgUnitsPerWorldUnit; }
  std::string shapes;
};

template <class Paint>
Skin SkinOf(Paint paint) {
  return [paint](Vec2 size) {
    Drawing drawing(size);
    paint(drawing);
    return Picture::FromSvg(drawing.Svg());
  };
}

void DrawCase(Drawing& drawing) { drawing.Slab(0.55F, 0.16F, {caseFace, caseSkirt, caseRim, cream}); }

}  // namespace

Skin Keycap(const Tone& tone) {
  return SkinOf([tone](Drawing& drawing) { drawing.Slab(0.36F, 2.6F * faceLift, tone); });
}

Skin Panel() {
  return SkinOf([](Drawing& drawing) {
    DrawCase(drawing);
    constexpr float screw = 0.2F;
    for (const float x : {0.27F, drawing.size.x - 0.27F - screw}) {
      // The bottom screws stand 0.43 from the edge against 0.32 at the top, since the skirt takes
      // 0.16 there.
      for (const float y : {0.32F, drawing.size.y - 0.43F - screw}) {
        drawing.Rounded({x, y}, Vec2(screw), 1, caseRim);
        drawing.Rounded({x + 0.03F, y + 0.08F}, {screw - 0.06F, 0.04F}, 1, caseSkirt);
      }
    }
  });
}

Skin Well() {
  return SkinOf([](Drawing& drawing) {
    constexpr float radius = 0.36F;
    drawing.Inset(0, 0, 0, radius, ink);
    drawing.Inset(0.04F, 0, 0, radius, caseRim);
    drawing.Inset(0.08F, 0, 0, radius, night);
  });
}

Skin Bar(const Tone& tone) {
  return SkinOf([tone](Drawing& drawing) {
    drawing.Inset(0, 0, 0, 1, tone.skirt);
    drawing.Inset(0, 0, 0.08F, 1, tone.face);
    drawing.Rounded({0.2F, 0.05F}, {drawing.size.x - 0.4F, 0.06F}, 1, tone.gloss);
  });
}

Skin Halo() {
  return SkinOf([](Drawing& drawing) { drawing.Inset(0, 0, 0, drawing.size.x / 4, cream); });
}

Skin ChainLine() {
  return SkinOf([](Drawing& drawing) {
    drawing.Inset(0, 0, 0, 1, ink);
    drawing.Inset(drawing.size.y / 5, 0, 0, 1, cream);
  });
}

RigPtr Console(const Box& area, int width, float pitch) {
  Drawing drawing(area.size);
  DrawCase(drawing);
  const auto square = [&](Vec2 middle, float side, float radius, Color color) {
    // World y points up and the drawing's y down, so the offset from the area's centre is flipped.
    const Vec2 fromTopLeft = (middle - area.centre) * Vec2(1, -1) + area.size / 2.0F;
    drawing.Rounded(fromTopLeft - side / 2, Vec2(side), radius, color);
  };

  // Tile centres start at (0, 0): 5 tiles at a pitch of 2 end at 8, with the middle at 4. The tray
  // does not grow with them, so the sockets' span, (width - 0.24) * pitch, has to stay below 10.1;
  // here it is 9.52.
  const Vec2 boardCentre(static_cast<float>(width - 1) * pitch / 2);
  constexpr float tray = 10.1F;
  square(boardCentre - Vec2(0, 0.04F), tray, 0.4F, caseRim);
  square(boardCentre, tray, 0.4F, ink);
  for (int column = 0; column < width; ++column) {
    for (int row = 0; row < width; ++row)
      square(Vec2(column, row) * pitch, 0.76F * pitch, 0.16F * pitch, caseSkirt);
  }
  return Rig::FromSvg(drawing.Svg());
}

}  // namespace vuzevoz::Theme
