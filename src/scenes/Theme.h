// The game's one palette, its measures, and the skins drawn from them. Measures are in world units, of which
// a 540 by 960 window shows 44 pixels each.
#pragma once

#include "platform/graphics/Sprite.h"

namespace vuzevoz::Theme {

constexpr Color ink = Color::Hex(0x1D1730);
constexpr Color night = Color::Hex(0x241C3B);
constexpr Color cream = Color::Hex(0xFDF0D2);
constexpr Color yellow = Color::Hex(0xFDD84B);
constexpr Color lilac = Color::Hex(0xC9BEEA);
constexpr Color clear{0, 0, 0, 0};
constexpr Color scrim = Color::Hex(0x140F24, 175);

// The colours of a keycap, and of what is written on it.
struct Tone {
  Color face, skirt, gloss, text;
};
constexpr Tone amber{Color::Hex(0xFBBF45), Color::Hex(0xD9822B), Color::Hex(0xFFE48A), ink};
constexpr Tone teal{Color::Hex(0x45D1B5), Color::Hex(0x22907F), Color::Hex(0x9CF0DC), ink};
constexpr Tone dusk{Color::Hex(0x5D4F92), Color::Hex(0x3D3166), Color::Hex(0x8272B8), cream};
constexpr Tone lavender{Color::Hex(0x8577C4), Color::Hex(0x54478C), Color::Hex(0xB3A7E6), ink};
constexpr Tone red{Color::Hex(0xC62F45), Color::Hex(0x8E1F3A), Color::Hex(0xEF6B6B), cream};

constexpr float titleFont = 0.82F;
constexpr float buttonFont = 0.6F;
constexpr float bodyFont = 0.5F;
constexpr float smallFont = 0.38F;

constexpr float columnWidth = 8.4F;
constexpr float buttonHeight = 1.35F;
constexpr float gap = 0.3F;
constexpr Vec2 panelPadding{0.6F, 0.65F};
// How far above a keycap's centre its top face lies.
constexpr float faceLift = 0.07F;

// The middle of the view, and a size that covers any view.
constexpr Vec2 centre{4, 8.4F};
constexpr Vec2 everywhere{60, 60};

Skin Keycap(const Tone& tone);
Skin Panel();
// A dark recess, for figures, bars and sliders to lie in.
Skin Well();
// A glossy capsule that fills a well.
Skin Bar(const Tone& tone);
// What lies behind a selected tile, and what joins it to the next.
Skin Halo();
Skin ChainLine();
// The case that holds the help buttons, and a socket for each tile. `area` is in world space.
RigPtr Console(const Box& area, int width, float pitch);

}  // namespace vuzevoz::Theme
