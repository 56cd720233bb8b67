#pragma once
// The colours the whole picture set shares.
#include "Paint.h"

namespace artgen::palette {

// Candy kinds 1..6: yellow, red, brown, purple, blue, green.
inline Rgb candy(int kind) {
  static const uint32_t colors[] = {0xFFD23F, 0xE63946, 0xA0522D, 0x8E44AD, 0x3A86FF, 0x2ECC71};
  return hex(colors[(kind - 1 + 6) % 6]);
}

inline const Rgb cream = hex(0xFFF6E5);
inline const Rgb berryPink = hex(0xE85D75);
inline const Rgb trayBrown = hex(0x6B3A1E);
inline const Rgb ink = hex(0x4A2410);  // outlines of text and glyphs
inline const Rgb gold = hex(0xFFC93C);
inline const Rgb goGreen = hex(0x3CC15A);
inline const Rgb stopRed = hex(0xE8454F);
inline const Rgb otherBlue = hex(0x3C8CF0);
inline const Rgb gemCyan = hex(0x35D0E8);
inline const Rgb heartRed = hex(0xF0405A);
inline const Rgb leaf = hex(0x3DAA4F);  // raspberry leaves and calyces

// The mascot cat.
inline const Rgb catFur = hex(0xFFA94D);
inline const Rgb catEarInside = hex(0xFFB7C5);
inline const Rgb catMuzzle = hex(0xFFF1DE);

}  // namespace artgen::palette
