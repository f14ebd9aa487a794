/*
 * Draws pictures and wrapped text, lines up children, and scales an object as it appears. Each
 * Draw adds items to the draw list, while Adjust only alters the state it is given. A label's
 * layout and a skin's picture are kept between frames, because making them is the costly part.
 */
#include "platform/ui/Widgets.h"

#include "platform/core/Text.h"

namespace vuzevoz {
namespace {

constexpr float lineHeight = 1.2F;

// `width` is in ems. A word that is too long gets a line to itself.
std::vector<std::string> Wrap(const std::string& text, float width, Rasterizer& font) {
  std::vector<std::string> lines;
  for (const std::string_view paragraph : Split(text, '\n')) {
    lines.emplace_back();
    for (const std::string_view word : Split(paragraph, ' ')) {
      std::string& line = lines.back();
      const std::string longer = line + (line.empty() ? "" : " ") + std::string(word);
      // An empty line takes any word, even one wider than the room, so no blank line is left
      // before it.
      if (line.empty() || font.TextWidth(longer) <= width) {
        line = longer;
      } else {
        lines.emplace_back(word);
      }
    }
  }
  return lines;
}

}  // namespace

void Image::Draw(const DrawState& state, DrawList& list) {
  const Vec2 size = Object().size;
  if (!enabled || size.x <= 0 || size.y <= 0) return;
  if (skin && std::exchange(skinSize, size) != size) picture = skin(size);

  DrawItem item{picture, state};
  item.state.tint = state.tint * color;
  item.fill[fill == Fill::Rightward ? 0 : 1] = fillAmount;
  if (!picture) {
    item.state.transform = state.transform * Affine::Scale(size);
  } else if (!skin) {
    // The smaller ratio keeps the proportions: a picture of 2 by 1 in an object of 4 by 4 is
    // scaled by 2, to 4 by 2.
    const float scale = std::min(size.x / picture->size.x, size.y / picture->size.y);
    item.state.transform = state.transform * Affine::Scale(Vec2(scale));
    item.state.detail *= scale;
  }
  list.items.push_back(std::move(item));
}

const Label::Layout& Label::Fit(Rasterizer& font) {
  const Vec2 room = Object().size;
  if (text == fittedText && room == fittedSize) return layout;
  fittedText = text;
  fittedSize = room;

  std::vector<std::string> lines;
  float size = fontSize;
  // A smaller size gives more ems to a line, so the text is wrapped anew each time. Below a
  // quarter of fontSize the search ends, even if the text still doesn't fit.
  for (;; size *= 0.95F) {
    lines = Wrap(ValidUtf8(text), room.x / size, font);
    const auto isNarrow = [&](const std::string& line) { return font.TextWidth(line) * size <= room.x; };
    // The first line counts 1 and each further one 1.2, so three lines at size 0.5 are 1.7 high.
    const float height = size * (1 + lineHeight * static_cast<float>(lines.size() - 1));
    if ((height <= room.y && std::ranges::all_of(lines, isNarrow)) || size < fontSize / 4) break;
  }

  layout = {size, {}};
  const float side = align == Align::Left ? -1 : align == Align::Right ? 1 : 0;
  // The centre of the first line. Three lines at size 0.5 stand at 0.6, 0 and -0.6.
  float y = size * lineHeight * static_cast<float>(lines.size() - 1) / 2;
  for (std::string& line : lines) {
    const float width = font.TextWidth(line) * size;
    const Box box{{side * (room.x - width) / 2, y}, {width, size}};
    if (!line.empty()) layout.lines.push_back({Picture::FromText(std::move(line)), box});
    y -= size * lineHeight;
  }
  return layout;
}

void Label::Draw(const DrawState& state, DrawList& list) {
  const float size = Fit(list.rasterizer).fontSize;
  const auto draw = [&](Color ink, Vec2 offset) {
    for (const Line& line : layout.lines) {
      const Affine placed =
          state.transform * Affine::Move(line.box.centre + offset) * Affine::Scale(Vec2(size));
      list.items.push_back({line.picture, {placed, state.detail * size, state.tint * ink, state.sorting}});
    }
  };
  if (shadow.a > 0) draw(shadow, {0, -0.09F * size});
  draw(color, {});
}

void Stack::LateUpdate() {
  const int along = direction == Direction::Row ? 0 : 1;
  const int across = 1 - along;
  Vec2 extent{};
  // Makes up for the gap added after the last child: sizes 1 and 2 with a gap of 0.5 come to 3.5.
  extent[along] = -gap;
  for (const auto& child : Object().Children()) {
    if (!child->ActiveSelf()) continue;
    // A nested stack is measured first, or the size read below could be out of date.
    if (const auto inner = child->Get<Stack>()) inner->LateUpdate();
    extent[along] += child->size[along] + gap;
    extent[across] = std::max(extent[across], child->size[across]);
  }
  Object().size = extent + 2.0F * padding;

  float edge = -extent[along] / 2;
  for (const auto& child : Object().Children()) {
    if (!child->ActiveSelf()) continue;
    const float centre = edge + child->size[along] / 2;
    // In a row, children of sizes 1 and 2 with a gap of 0.5 stand at -1.25 and 0.75. A column runs
    // downwards, hence the minus.
    child->SetLocalPosition(direction == Direction::Row ? Vec2(centre, 0) : Vec2(0, -centre));
    edge += child->size[along] + gap;
  }
}

void PopIn::Adjust(DrawState& state) const {
  constexpr double length = 0.16;
  const auto left = static_cast<float>(1 - (Time().realTime - shownAt) / length);
  if (left <= 0) return;
  // Overshoots a little before it settles.
  const float shortfall = left * left * (2.7F * left - 1.7F);
  // The scale starts at `from` and ends at 1. Halfway, the shortfall is 0.25 * (1.35 - 1.7) =
  // -0.0875, so a start of 0.6 has reached 1.035.
  state.transform = state.transform * Affine::Scale(Vec2(1 - (1 - from) * shortfall));
}

}  // namespace vuzevoz
