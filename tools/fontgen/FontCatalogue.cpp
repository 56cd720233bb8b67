#include "FontStyle.h"

namespace fontgen {
namespace {

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kWarmWhite{255, 240, 214};
constexpr Rgb kOutlineBrown{58, 34, 18};

Rgb scaled(Rgb c, float k) {
  auto ch = [k](unsigned char v) {
    float x = v * k;
    return static_cast<unsigned char>(x > 255.f ? 255.f : x);
  };
  return {ch(c.r), ch(c.g), ch(c.b)};
}

Rgb towardsWhite(Rgb c, float t) {
  auto ch = [t](unsigned char v) { return static_cast<unsigned char>(v + (255 - v) * t + 0.5f); };
  return {ch(c.r), ch(c.g), ch(c.b)};
}

// Floating scores over the board: the candy colour, lighter at the top,
// outlined in a deep shade of the same hue so it stays readable on any tile.
FontStyle candyFont(const char* name, Rgb colour) {
  return {name, 40, towardsWhite(colour, 0.45f), colour, scaled(colour, 0.32f), 2, 2, 0.45f};
}

}  // namespace

const std::vector<FontStyle>& fontCatalogue() {
  static const std::vector<FontStyle> fonts = {
      candyFont("yellowfont", {0xFF, 0xD2, 0x3F}),
      candyFont("redfont", {0xE6, 0x39, 0x46}),
      candyFont("brownfont", {0xA0, 0x52, 0x2D}),
      candyFont("purplefont", {0x8E, 0x44, 0xAD}),
      candyFont("bluefont", {0x3A, 0x86, 0xFF}),
      candyFont("greenfont", {0x2E, 0xCC, 0x71}),
      {"title", 64, kWhite, kWarmWhite, kOutlineBrown, 2, 3, 0.45f},
      {"ui", 36, kWhite, kWarmWhite, kOutlineBrown, 2, 2, 0.4f},
      {"ui_dark", 32, {0x5A, 0x3A, 0x22}, {0x5A, 0x3A, 0x22}, {0, 0, 0}, 0, 0, 0.f},
      {"number", 40, kWhite, kWarmWhite, kOutlineBrown, 2, 2, 0.45f},
  };
  return fonts;
}

}  // namespace fontgen
