#pragma once
// Screen furniture: glossy pill buttons with white glyphs, cream panels,
// outlined titles.
#include <string>

#include "Paint.h"

namespace artgen {

enum class Glyph {
  None,
  Music,
  Sound,
  Settings,
  Lock,
  Plus,
  Pause,
  Play,
  Close,
  ArrowLeft,
  ArrowRight,
  Star,
  More,
  Exit,
  Friends,
  Share,
  Check,
  Retry,
  Gem,
  Heart,
  Trophy
};

// White glyph of `size` centred on (cx, cy).
void drawGlyph(cairo_t* cr, Glyph glyph, double cx, double cy, double size, Rgb color = {1, 1, 1});

enum class Tint { Go, Stop, Other, Gold };
Rgb tintColor(Tint tint);

struct ButtonSpec {
  Tint tint = Tint::Other;
  std::string label;
  Glyph glyph = Glyph::None;
  bool pressed = false;  // darker, 4 units lower
  bool off = false;      // switch turned off: the glyph is struck through
};

// The picture is w x h; the pill itself is w x (h - 8), the rest is its
// thickness and shadow, which the pressed picture sinks into.
void drawButton(cairo_t* cr, double w, double h, const ButtonSpec& spec);

struct PanelSpec {
  double header = 0;  // height of a berry-pink title band, 0 for none
  bool stitches = true;
};
// Cream panel with berry-pink border, radius 24 and soft shadow; leaves a
// 14-unit margin for the shadow.
void drawPanel(cairo_t* cr, double w, double h, const PanelSpec& spec = PanelSpec());

// A small framed square (prop frames, daily reward boxes).
void drawFrame(cairo_t* cr, double w, double h);
// The level map's top bar with slots for lives, timer and gems.
void drawTopBar(cairo_t* cr, double w, double h);
// A hint bubble with its tail at the bottom left.
void drawSpeechBubble(cairo_t* cr, double w, double h);
// The game's name, optionally on a ribbon.
void drawLogo(cairo_t* cr, double w, double h, bool ribbon);

// A title word centred in the picture.
void drawTitle(cairo_t* cr, double w, double h, const std::string& text, TextStyle style);

// Title palettes shared by every word picture.
TextStyle goldTitle(double size);
TextStyle pinkTitle(double size);
TextStyle blueTitle(double size);
TextStyle greyTitle(double size);

}  // namespace artgen
