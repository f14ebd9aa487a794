#include "platform/graphics/Painter.h"

#include <array>
#include <cstring>

namespace vuzevoz {
namespace {

// Four pixels at a time, in the compiler's portable vectors. Each is worked on in two halves, blue and red
// in one and green and alpha in the other, so that every channel has 16 bits to be multiplied in.
using Quad = Pixel __attribute__((vector_size(16)));
using Channels = std::uint16_t __attribute__((vector_size(16)));
using SignedChannels = std::int16_t __attribute__((vector_size(16)));
using Pairs = std::uint64_t __attribute__((vector_size(16)));
constexpr int quad = 4;

bool IsClear(Quad pixels) {
  const auto pairs = reinterpret_cast<Pairs>(pixels);
  return (pairs[0] | pairs[1]) == 0;
}
bool IsOpaque(Quad pixels) { return IsClear(~pixels >> 24); }

Channels Low(Quad pixels) { return reinterpret_cast<Channels>(pixels) & 0xFF; }
Channels High(Quad pixels) { return reinterpret_cast<Channels>(pixels) >> 8; }
Quad Join(Channels low, Channels high) { return reinterpret_cast<Quad>(low | high << 8); }
Channels BothHalves(Quad values) { return reinterpret_cast<Channels>(values | values << 16); }
Channels Alpha(Quad pixels) { return BothHalves(pixels >> 24); }

// a * b / 255, rounded.
Channels Times(Channels a, Channels b) {
  const Channels product = a * b + 128;
  return (product + (product >> 8)) >> 8;
}

// Both are small, and more processors can compare signed numbers in one step.
Channels Least(Channels a, Channels b) {
  const auto first = reinterpret_cast<SignedChannels>(a);
  const auto second = reinterpret_cast<SignedChannels>(b);
  return reinterpret_cast<Channels>(first < second ? first : second);
}

Quad Tinted(Quad pixels, Quad tint) {
  return Join(Times(Low(pixels), Low(tint)), Times(High(pixels), High(tint)));
}

Quad Lit(Quad pixels, Quad light) {
  const Channels brightest = Alpha(pixels);
  return Join(Least((Low(pixels) * Low(light)) >> 7, brightest),
              Least((High(pixels) * High(light)) >> 7, brightest));
}

Quad Over(Quad source, Quad target) {
  const Channels rest = 255 - Alpha(source);
  return source + Join(Times(Low(target), rest), Times(High(target), rest));
}

// `share` runs from 0 to 255, for 256ths of `b`.
Quad Mix(Quad a, Quad b, Quad share) {
  const Channels ofB = BothHalves(share);
  const Channels ofA = 256 - ofB;
  return Join((Low(a) * ofA + Low(b) * ofB) >> 8, (High(a) * ofA + High(b) * ofB) >> 8);
}

Quad Load(const Pixel* pixels, int count) {
  Quad loaded{};
  if (count == quad) {
    std::memcpy(&loaded, pixels, sizeof loaded);
  } else {
    for (int i = 0; i < count; ++i) loaded[i] = pixels[i];
  }
  return loaded;
}

void Store(Pixel* pixels, int count, Quad values) {
  if (count == quad) {
    std::memcpy(pixels, &values, sizeof values);
  } else {
    for (int i = 0; i < count; ++i) pixels[i] = values[i];
  }
}

// Blends one row, whose pixels come from `source(x, count)`.
template <class Source>
void BlendRow(Pixel* target, const Pixel* light, Pixel tint, int from, int to, Source source) {
  const auto blend = [&](int x, int count) __attribute__((always_inline)) {
    Quad pixels = source(x, count);
    if (IsClear(pixels)) return;
    if (tint != 0xFFFFFFFF) pixels = Tinted(pixels, Quad{} + tint);
    if (light != nullptr) pixels = Lit(pixels, Load(light + x, count));
    Store(target + x, count, IsOpaque(pixels) ? pixels : Over(pixels, Load(target + x, count)));
  };
  int x = from;
  for (; x + quad <= to; x += quad) blend(x, quad);
  if (x < to) blend(x, to - x);
}

// Bilinear samples along one row of the canvas, in 16.16 fixed point.
class Sampler {
 public:
  Sampler(const Stamp& stamp, int x, int y)
      : texels(stamp.bitmap->pixels.data()), size(stamp.bitmap->width, stamp.bitmap->height), first(x) {
    start = (stamp.toBitmap(Vec2(x, y) + 0.5F) - 0.5F) * 65536.0F;
    step = stamp.toBitmap.x * 65536.0F;
  }

  [[gnu::always_inline]] Quad operator()(int x, int /*count*/) const {
    const Fixed at = start + step * std::int64_t{x - first};
    const std::array corners{Corners(at), Corners(at + step), Corners(at + step + step),
                             Corners(at + step + step + step)};
    if (IsClear(corners[0] | corners[1] | corners[2] | corners[3])) return Quad{};

    const auto corner = [&](int i) {
      return Quad{corners[0][i], corners[1][i], corners[2][i], corners[3][i]};
    };
    const auto fraction = [&](int axis) {
      return (static_cast<Pixel>(at[axis]) + Quad{0, 1, 2, 3} * static_cast<Pixel>(step[axis])) >> 8 & 0xFF;
    };
    const Quad across = fraction(0);
    return Mix(Mix(corner(0), corner(1), across), Mix(corner(2), corner(3), across), fraction(1));
  }

 private:
  using Fixed = glm::vec<2, std::int64_t>;

  // The two texels above a point and the two below it.
  [[nodiscard]] Quad Corners(Fixed at) const {
    const Fixed whole = at >> std::int64_t{16};
    // The clear border makes it right to skip whatever lacks one of the four.
    if ((whole.x | whole.y | (size.x - 2 - whole.x) | (size.y - 2 - whole.y)) < 0) return Quad{};
    const Pixel* texel = texels + whole.y * size.x + whole.x;
    std::uint64_t above = 0;
    std::uint64_t below = 0;
    std::memcpy(&above, texel, sizeof above);
    std::memcpy(&below, texel + size.x, sizeof below);
    return reinterpret_cast<Quad>(Pairs{above, below});
  }

  const Pixel* texels;
  Fixed size;
  int first;
  Fixed start{};
  Fixed step{};
};

}  // namespace

Pixel ToPixel(Color color) {
  const float alpha = std::clamp(color.a, 0.0F, 1.0F);
  const auto byte = [alpha](float value) {
    return static_cast<Pixel>(std::clamp(value, 0.0F, 1.0F) * alpha * 255 + 0.5F);
  };
  return byte(1) << 24 | byte(color.r) << 16 | byte(color.g) << 8 | byte(color.b);
}

void Paint(Bitmap& canvas, const Stamp& stamp, const PixelRect& clip, const LightMap& light) {
  const PixelRect area = stamp.bounds & clip;
  if (area.Empty()) return;

  const glm::ivec2 shift = stamp.aligned ? stamp.toBitmap.origin : Vec2{};
  for (int y = area.top; y < area.bottom; ++y) {
    const auto blend = [&](Pixel tint, auto source) {
      BlendRow(canvas.Row(y), stamp.lit ? light.Row(y) : nullptr, tint, area.left, area.right, source);
    };
    if (stamp.bitmap == nullptr) {
      blend(0xFFFFFFFF, [solid = Quad{} + stamp.tint](int, int) { return solid; });
    } else if (stamp.aligned) {
      const Pixel* row = stamp.bitmap->Row(y + shift.y);
      blend(stamp.tint, [row, shift](int x, int count) { return Load(row + (x + shift.x), count); });
    } else {
      // Always counted from the stamp's edge, so that a pixel doesn't depend on the clip.
      blend(stamp.tint, Sampler(stamp, stamp.bounds.left, y));
    }
  }
}

}  // namespace vuzevoz
