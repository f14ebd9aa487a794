/*
 * Turns SVG documents and lines of text into shared, read-only pictures, and splits an SVG that
 * names an origin into a rig of parts. Tags and attributes are found by plain text search, and the
 * helpers hand back views into the source, which must outlive them. Rig::FromSvg cuts the document
 * into its top-level groups, gives each a document of its own, and links the parts by name. A
 * missing size, pivot or named parent throws.
 */
#include "platform/graphics/Picture.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace vuzevoz {
namespace {

constexpr auto nowhere = std::string_view::npos;

// The opening tag that begins at `start`, with its brackets.
std::string_view TagAt(std::string_view xml, std::size_t start) {
  const auto end = xml.find('>', start);
  // A failed search may pass npos as `start`; the search for the bracket then fails too, so a
  // missing tag also ends here.
  if (end == nowhere) throw std::runtime_error("an SVG tag is missing or not closed");
  return xml.substr(start, end + 1 - start);
}

std::string_view Attribute(std::string_view tag, const std::string& name) {
  const std::string opening = name + "=\"";
  for (auto at = tag.find(opening); at != nowhere; at = tag.find(opening, at + 1)) {
    // A match must follow a space, or `width` would be found inside `stroke-width`.
    if (tag[at - 1] > ' ') continue;
    const std::string_view rest = tag.substr(at + opening.size());
    return rest.substr(0, rest.find('"'));
  }
  return {};
}

// Reads the leading number and ignores what follows, so 24px counts as 24; an absent attribute
// arrives empty and throws.
float Length(std::string_view text) {
  float value = 0;
  if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc{}) {
    throw std::runtime_error("an SVG lacks a size, an origin or a pivot");
  }
  return value / svgUnitsPerWorldUnit;
}

Vec2 Point(std::string_view text) { return {Length(text), Length(text.substr(text.find(' ') + 1))}; }

Vec2 DocumentSize(std::string_view svg) {
  const std::string_view root = TagAt(svg, svg.find("<svg"));
  return {Length(Attribute(root, "width")), Length(Attribute(root, "height"))};
}

std::vector<std::string_view> TopLevelGroups(std::string_view svg) {
  std::vector<std::string_view> groups;
  std::size_t start = 0;
  int depth = 0;
  for (auto at = svg.find('<'); at != nowhere; at = svg.find('<', at + 1)) {
    const std::string_view tag = TagAt(svg, at);
    // A self-closing group has no closing tag, so counting it would upset the depth.
    if (tag == "<g>" || (tag.starts_with("<g ") && !tag.ends_with("/>"))) {
      if (depth++ == 0) start = at;
    } else if (tag == "</g>" && --depth == 0) {
      groups.push_back(svg.substr(start, at + tag.size() - start));
    }
  }
  return groups;
}

PicturePtr MakePicture(Picture::Kind kind, std::string source, Vec2 size, Vec2 origin) {
  // Hashed before the source is moved away. Equal sources get equal ids, and so share cached
  // bitmaps at the same scale.
  const std::uint64_t id = std::hash<std::string>{}(source);
  return std::make_shared<const Picture>(Picture{kind, std::move(source), size, origin, id});
}

void LinkParts(Rig& rig, const std::vector<std::string_view>& parentNames) {
  for (std::size_t i = 0; i < rig.parts.size(); ++i) {
    if (parentNames[i].empty()) continue;
    const auto parent = std::ranges::find(rig.parts, parentNames[i], &Rig::Part::name);
    if (parent == rig.parts.end())
      throw std::runtime_error("the parent of " + rig.parts[i].name + " is missing");
    rig.parts[i].parent = static_cast<std::size_t>(parent - rig.parts.begin());
  }
  for (const Rig::Part& part : rig.parts) {
    std::size_t ancestor = part.parent;
    // As many steps as there are parts bring any sound chain to the root, whose parent is itself;
    // a loop such as a to b to a never gets there.
    for (std::size_t step = 0; step < rig.parts.size(); ++step) ancestor = rig.parts[ancestor].parent;
    if (ancestor != 0) throw std::runtime_error(part.name + " does not hang from the root");
  }
}

}  // namespace

PicturePtr Picture::FromSvg(std::string svg) {
  const Vec2 size = DocumentSize(svg);
  return MakePicture(Kind::Svg, std::move(svg), size, size / 2.0F);
}

PicturePtr Picture::FromText(std::string line) { return MakePicture(Kind::Text, std::move(line), {}, {}); }

RigPtr Rig::FromSvg(const std::string& svg) {
  auto rig = std::make_shared<Rig>();
  const std::string_view root = TagAt(svg, svg.find("<svg"));
  if (Attribute(root, "data-origin").empty()) {
    rig->parts.push_back({.name = "root", .picture = Picture::FromSvg(svg)});
    return rig;
  }

  const Vec2 size = DocumentSize(svg);
  const Vec2 origin = Point(Attribute(root, "data-origin"));
  const auto pivotOf = [origin](std::string_view tag) {
    // SVG's y runs down and the world's up: with the origin at (2, 3), a pivot at (3, 1) becomes
    // (1, 2).
    return (Point(Attribute(tag, "data-pivot")) - origin) * Vec2(1, -1);
  };
  rig->parts.push_back({.name = "root", .pivot = pivotOf(root)});
  std::vector<std::string_view> parentNames{""};

  const auto groups = TopLevelGroups(svg);
  for (const std::string_view group : groups) {
    // Each part becomes a document of its own, with the root and the definitions that precede the first.
    std::string document(svg.data(), groups.front().data());
    // Each part keeps the whole drawing's size and origin, so the parts share one frame.
    document.append(group).append("</svg>");
    const std::string_view tag = TagAt(group, 0);
    rig->parts.push_back({.name = std::string(Attribute(tag, "id")),
                          .pivot = pivotOf(tag),
                          .hidden = Attribute(tag, "data-hidden") == "true",
                          .picture = MakePicture(Picture::Kind::Svg, std::move(document), size, origin)});
    parentNames.push_back(Attribute(tag, "data-parent"));
  }
  // Done last, since a group may name a parent that comes later.
  LinkParts(*rig, parentNames);
  return rig;
}

}  // namespace vuzevoz
