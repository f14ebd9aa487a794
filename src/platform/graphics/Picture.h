// Art before it has a resolution: SVG documents, lines of text, and figures made of parts.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace vuzevoz {

constexpr float svgUnitsPerWorldUnit = 100;

struct Picture {
  enum class Kind { Svg, Text };

  // The whole document, centred on its object.
  static std::shared_ptr<const Picture> FromSvg(std::string svg);
  // One line, centred on its object, with an em of one world unit.
  static std::shared_ptr<const Picture> FromText(std::string line);

  Kind kind;
  std::string source;
  // The document's extent and the point of it that lies on the object, in world units from its top left.
  Vec2 size;
  Vec2 origin;
  // Equal pictures have equal ids, so they share one bitmap.
  std::uint64_t id;
};
using PicturePtr = std::shared_ptr<const Picture>;

// A figure. In its SVG the root has `data-origin` and `data-pivot`, and each group directly below it is a
// part with an `id`, a `data-pivot`, and optionally `data-parent` and `data-hidden`. An SVG without
// `data-origin` is a rig of one part.
struct Rig {
  struct Part {
    std::string name;
    std::size_t parent = 0;
    // From the origin, in world units.
    Vec2 pivot{};
    bool hidden = false;
    PicturePtr picture{};
  };

  // Throws if the document is malformed.
  static std::shared_ptr<const Rig> FromSvg(const std::string& svg);

  // In drawing order. The first is "root", its own parent.
  std::vector<Part> parts;
};
using RigPtr = std::shared_ptr<const Rig>;

}  // namespace vuzevoz
