// The parts of the user interface that only show something. Each fills the `size` of its object.
#pragma once

#include "platform/graphics/Sprite.h"

namespace vuzevoz {

// Puts its object and everything below it on a sorting layer.
class Canvas final : public Visual {
 public:
  explicit Canvas(SortingLayer sortingLayer) : layer(sortingLayer) {}
  SortingLayer layer;
  void Adjust(DrawState& state) const override { state.sorting = {layer, 0}; }
};

// Something that can lie between the pointer and what is drawn beneath it.
class Widget : public Visual {
 public:
  [[nodiscard]] virtual bool TakesPointer() const = 0;
};

// A picture fitted into the object, a skin drawn at its size, or with neither a plain colour.
class Image final : public Widget {
 public:
  enum class Fill { Rightward, Upward };

  Image() = default;
  explicit Image(PicturePtr shown) : picture(std::move(shown)) {}
  explicit Image(Skin look) : skin(std::move(look)) {}

  Color color;
  bool enabled = true;
  bool blocksPointer = false;
  Fill fill = Fill::Rightward;

  [[nodiscard]] float FillAmount() const { return fillAmount; }
  void SetFillAmount(float amount) { fillAmount = amount > 0 ? std::min(amount, 1.0F) : 0; }

  [[nodiscard]] bool TakesPointer() const override { return enabled && blocksPointer; }
  void Draw(const DrawState& state, DrawList& list) override;

 private:
  PicturePtr picture;
  Skin skin;
  Vec2 skinSize{};
  float fillAmount = 1;
};

// UTF-8 text that wraps at blanks, and shrinks if it must, to stay within the object.
class Label final : public Visual {
 public:
  enum class Align { Left, Centre, Right };

  struct Line {
    PicturePtr picture;
    // In world units, from the object's centre.
    Box box;
  };
  struct Layout {
    float fontSize = 0;
    std::vector<Line> lines;
  };

  std::string text;
  float fontSize = 0.5F;
  Color color;
  Color shadow{0, 0, 0, 0};
  Align align = Align::Centre;

  const Layout& Fit(Rasterizer& font);
  void Draw(const DrawState& state, DrawList& list) override;

 private:
  Layout layout;
  std::string fittedText;
  Vec2 fittedSize{};
};

// Lines up its shown children, centred, and takes their size plus the padding.
class Stack final : public Component {
 public:
  enum class Direction { Row, Column };

  Stack(Direction along, float spacing, Vec2 margin = {}) : direction(along), gap(spacing), padding(margin) {}
  void LateUpdate() override;

 private:
  Direction direction;
  float gap;
  Vec2 padding;
};

// Lets its object spring to its size whenever it is switched on, even while game time stands still.
class PopIn final : public Visual {
 public:
  explicit PopIn(float startingScale) : from(startingScale) {}
  void OnEnable() override { shownAt = Time().realTime; }
  void Adjust(DrawState& state) const override;

 private:
  float from;
  double shownAt = 0;
};

}  // namespace vuzevoz
