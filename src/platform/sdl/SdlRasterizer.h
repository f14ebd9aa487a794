// SVG and PNG by SDL_image, and text by SDL_ttf. It needs no window.
#pragma once

#include <map>
#include <memory>

#include "platform/graphics/Bitmap.h"

struct _TTF_Font;

namespace vuzevoz {

class SdlRasterizer final : public Rasterizer {
 public:
  // Throws if the font can't be read.
  explicit SdlRasterizer(std::string fontFile);
  ~SdlRasterizer() override;

  [[nodiscard]] Bitmap Rasterize(const Picture& picture, float pixelsPerUnit) override;
  [[nodiscard]] float TextWidth(const std::string& line) override;
  [[nodiscard]] std::string EncodePng(const Bitmap& bitmap) override;

 private:
  using Font = std::unique_ptr<_TTF_Font, void (*)(_TTF_Font*)>;

  _TTF_Font* FontOfSize(int halfPixels);
  Bitmap RasterizeText(const std::string& line, float pixelsPerEm);

  std::string fontPath;
  std::map<int, Font> fonts;
};

}  // namespace vuzevoz
