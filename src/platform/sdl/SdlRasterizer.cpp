/*
 * Rasterises SVG documents and lines of text to SDL surfaces, and brings both through Trimmed into
 * bitmaps with premultiplied colours, an origin and a scale. Fonts are opened on demand and kept
 * by size, for measuring and for drawing alike. It also encodes finished bitmaps as PNG. Where SDL
 * or its companion libraries fail to load, render or save, an exception carries their message.
 */
#include "platform/sdl/SdlRasterizer.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cmath>
#include <span>
#include <stdexcept>

namespace vuzevoz {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Text is measured at one size, so that it wraps alike in every window.
constexpr int measuringSize = 128;

// SDL_image and SDL_ttf leave their messages in SDL_GetError too, so one check serves them all.
Surface Checked(SDL_Surface* surface) {
  if (surface == nullptr) throw std::runtime_error(SDL_GetError());
  return {surface, SDL_FreeSurface};
}

// Rows are found by the pitch, since SDL may pad them. Pixels are taken to be four bytes wide.
std::span<const Pixel> RowOf(const SDL_Surface& surface, int y) {
  const auto* bytes = static_cast<const std::byte*>(surface.pixels) + std::ptrdiff_t{y} * surface.pitch;
  return {reinterpret_cast<const Pixel*>(bytes), static_cast<std::size_t>(surface.w)};
}

PixelRect InkedArea(const SDL_Surface& surface) {
  const auto inked = [mask = surface.format->Amask](Pixel pixel) { return (pixel & mask) != 0; };
  // The area starts inside out, so the first inked row sets all its edges. If there is no ink it
  // stays that way, and an empty area is returned.
  PixelRect area{surface.w, surface.h, 0, 0};
  for (int y = 0; y < surface.h; ++y) {
    const auto row = RowOf(surface, y);
    const auto first = std::ranges::find_if(row, inked);
    if (first == row.end()) continue;
    // The base of a reverse iterator lies one past the pixel it found, which gives an exclusive
    // edge: ink from 3 to 7 yields 3 and 8.
    const auto end = std::find_if(row.rbegin(), row.rend(), inked).base();
    area = {std::min(area.left, static_cast<int>(first - row.begin())), std::min(area.top, y),
            std::max(area.right, static_cast<int>(end - row.begin())), y + 1};
  }
  return area.Empty() ? PixelRect{} : area;
}

// Cuts away the empty margins but for a border of one pixel, and multiplies the colours by alpha.
Bitmap Trimmed(const SDL_Surface& surface, Vec2 origin, float pixelsPerUnit) {
  const PixelRect area = InkedArea(surface);
  Bitmap bitmap(area.Width() + 2, area.Height() + 2);
  // The origin moves with the cut: with ink from column 10 on, column 10 becomes column 1, and an
  // origin at 50 becomes 41.
  bitmap.origin = origin - Vec2(area.left - 1, area.top - 1);
  bitmap.pixelsPerUnit = pixelsPerUnit;

  const SDL_PixelFormat format = *surface.format;
  for (int y = area.top; y < area.bottom; ++y) {
    const Pixel* first = RowOf(surface, y).data() + area.left;
    std::transform(first, first + area.Width(), bitmap.Row(y - area.top + 1) + 1, [format](Pixel pixel) {
      const Pixel alpha = (pixel >> format.Ashift) & 0xFF;
      // Multiplying by alpha plus one and dropping eight bits avoids a division and is exact at
      // both ends: 255 stays 255 at full alpha and becomes 0 at none. A channel of 200 at alpha
      // 128 becomes 100.
      const auto channel = [=](int shift) { return (((pixel >> shift) & 0xFF) * (alpha + 1)) >> 8; };
      return alpha << 24 | channel(format.Rshift) << 16 | channel(format.Gshift) << 8 |
             channel(format.Bshift);
    });
  }
  return bitmap;
}

Bitmap RasterizeSvg(const Picture& picture, float pixelsPerUnit) {
  // Rounded up, so that pictures that stand edge to edge overlap rather than leave a gap.
  const int width = static_cast<int>(picture.size.x * pixelsPerUnit + 0.01F) + 1;
  const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source(
      SDL_RWFromConstMem(picture.source.data(), static_cast<int>(picture.source.size())), SDL_RWclose);
  // A height of zero lets SDL_image derive it from the width and the document's proportions.
  const Surface surface = Checked(IMG_LoadSizedSVG_RW(source.get(), width, 0));
  // The real scale follows from the rounded width, not from the one asked for: two units at 100
  // pixels each make 201 pixels, and so a scale of 100.5.
  const float scale = static_cast<float>(width) / picture.size.x;
  return Trimmed(*surface, picture.origin * scale, scale);
}

}  // namespace

SdlRasterizer::SdlRasterizer(std::string fontFile) : fontPath(std::move(fontFile)) {
  if (TTF_Init() != 0) throw std::runtime_error(SDL_GetError());
  // Opened at once, so that an unreadable font fails here and not at the first text.
  FontOfSize(measuringSize);
}

SdlRasterizer::~SdlRasterizer() {
  // Members are destroyed only after this body, and by then TTF_Quit would have shut down the
  // library that closes the fonts.
  fonts.clear();
  TTF_Quit();
}

TTF_Font* SdlRasterizer::FontOfSize(int halfPixels) {
  if (const auto found = fonts.find(halfPixels); found != fonts.end()) return found->second.get();
  // Every size of the window brings its own font sizes.
  constexpr std::size_t mostFonts = 32;
  // This closes every font, so a pointer from an earlier call must not be used after asking for
  // another size.
  if (fonts.size() >= mostFonts) fonts.clear();

  // At 36 dots an inch, a point is half a pixel.
  Font font(TTF_OpenFontDPI(fontPath.c_str(), halfPixels, 36, 36), TTF_CloseFont);
  if (!font) throw std::runtime_error("Can't read the font " + fontPath + ": " + SDL_GetError());
  // Hinting would fit the glyphs to the pixel grid of each size, and a line measured at one size
  // would have other proportions at the next.
  TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
  return fonts.emplace(halfPixels, std::move(font)).first->second.get();
}

float SdlRasterizer::TextWidth(const std::string& line) {
  int width = 0;
  TTF_SizeUTF8(FontOfSize(measuringSize), line.c_str(), &width, nullptr);
  // The size counts half pixels, so an em is 64 pixels here: a width of 160 gives 320 / 128, or
  // 2.5 ems. If measuring fails, the width stays zero.
  return static_cast<float>(2 * width) / measuringSize;
}

Bitmap SdlRasterizer::RasterizeText(const std::string& line, float pixelsPerEm) {
  // Cut down to a half pixel, so an em of 20.7 pixels asks for size 41, and kept from falling
  // below two pixels.
  TTF_Font* font = FontOfSize(std::max(static_cast<int>(2 * pixelsPerEm), 4));
  const Surface surface = Checked(TTF_RenderUTF8_Blended(font, line.c_str(), {255, 255, 255, 255}));
  // A line looks centred when its capitals are.
  constexpr float capitalHeight = 0.65F;
  // The ascent is the row of the baseline, and half a capital above it lies the middle: an ascent
  // of 30 with an em of 40 gives 30 - 13 = 17.
  const float middle = static_cast<float>(TTF_FontAscent(font)) - capitalHeight / 2 * pixelsPerEm;
  return Trimmed(*surface, {static_cast<float>(surface->w) / 2, middle}, pixelsPerEm);
}

Bitmap SdlRasterizer::Rasterize(const Picture& picture, float pixelsPerUnit) {
  return picture.kind == Picture::Kind::Text ? RasterizeText(picture.source, pixelsPerUnit)
                                             : RasterizeSvg(picture, pixelsPerUnit);
}

std::string SdlRasterizer::EncodePng(const Bitmap& bitmap) {
  // The surface borrows the bitmap's pixels and only reads them, which is why the const can be
  // cast away. Its format has no alpha, so the PNG is opaque.
  const Surface surface = Checked(
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.pixels.data()), bitmap.width,
                                         bitmap.height, 32, bitmap.width * 4, SDL_PIXELFORMAT_RGB888));

  // Even noise packs into little more than its pixels.
  std::string png(bitmap.pixels.size() * 5 + 4096, '\0');
  const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> target(
      SDL_RWFromMem(png.data(), static_cast<int>(png.size())), SDL_RWclose);
  // The zero leaves the target open, since its position is needed afterwards as the length of the
  // PNG.
  if (IMG_SavePNG_RW(surface.get(), target.get(), 0) != 0) throw std::runtime_error(SDL_GetError());
  png.resize(static_cast<std::size_t>(SDL_RWtell(target.get())));
  return png;
}

}  // namespace vuzevoz
