/*
 * Paints the interface parts: glyphs, buttons, panels, bars, a speech bubble, titles and the logo.
 * Shapes are held as functions that rebuild a path, because cairo's fill uses up the current path
 * and the same outline is needed again for shadow, body and rim. Parts are layered from shadow
 * through body to gloss and text, and that order matters. Buttons combine a tint, a glyph and a
 * label, while the title styles are made separately and handed to the title drawing. Margins
 * inside w and h leave room for the shadows.
 */
#include "Widgets.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Candies.h"
#include "Palette.h"

namespace artgen {

namespace {

// Adds a tilted oval note head to the path. The restore drops the transform but not the path, so
// the caller can go on adding parts in plain coordinates.
void note(cairo_t* cr, double x, double y, double s) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, deg(-20));
  cairo_scale(cr, s * 0.13, s * 0.1);
  circle(cr, 0, 0, 1);
  cairo_restore(cr);
}

void gearPath(cairo_t* cr, double cx, double cy, double s) {
  // Four points make up one tooth: two on the outer radius and two on the inner, 11.25 degrees
  // apart, starting at the top.
  const int teeth = 8;
  cairo_new_sub_path(cr);
  for (int i = 0; i < teeth * 4; ++i) {
    double a = 2 * kPi * i / (teeth * 4) - kPi / 2;
    double r = (i % 4 < 2) ? s * 0.5 : s * 0.38;
    double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
    if (i == 0)
      cairo_move_to(cr, x, y);
    else
      cairo_line_to(cr, x, y);
  }
  cairo_close_path(cr);
  cairo_new_sub_path(cr);
  // The hole runs against the direction of the outline, so it stays open under the winding rule as
  // well as under even-odd.
  cairo_arc_negative(cr, cx, cy, s * 0.17, 0, -2 * kPi);
  cairo_close_path(cr);
}

// Only adds outlines to the current path; painting and the fill rule are left to the caller.
// Offsets are fractions of s around the centre, so a glyph scales as a whole. None adds nothing.
void glyphPath(cairo_t* cr, Glyph g, double cx, double cy, double s) {
  switch (g) {
    case Glyph::None: break;
    case Glyph::Music: {
      note(cr, cx - s * 0.26, cy + s * 0.3, s);
      note(cr, cx + s * 0.24, cy + s * 0.2, s);
      // The stems end level with their note heads: -0.32 + 0.62 = 0.3 on the left and -0.42 + 0.62
      // = 0.2 on the right. The slanted beam overlaps both stems, so the parts read as one shape.
      cairo_rectangle(cr, cx - s * 0.16, cy - s * 0.32, s * 0.08, s * 0.62);
      cairo_rectangle(cr, cx + s * 0.34, cy - s * 0.42, s * 0.08, s * 0.62);
      cairo_move_to(cr, cx - s * 0.16, cy - s * 0.32);
      cairo_line_to(cr, cx + s * 0.42, cy - s * 0.44);
      cairo_line_to(cr, cx + s * 0.42, cy - s * 0.28);
      cairo_line_to(cr, cx - s * 0.16, cy - s * 0.16);
      cairo_close_path(cr);
      break;
    }
    case Glyph::Sound: {
      roundedPolygon(cr,
                     {{cx - s * 0.42, cy - s * 0.14},
                      {cx - s * 0.22, cy - s * 0.14},
                      {cx + s * 0.02, cy - s * 0.38},
                      {cx + s * 0.02, cy + s * 0.38},
                      {cx - s * 0.22, cy + s * 0.14},
                      {cx - s * 0.42, cy + s * 0.14}},
                     s * 0.04);
      // Two sound waves, each a band 0.08 s thick: the outer arc goes one way and the inner one
      // comes back. Their outer radii are 0.33 s and 0.5 s.
      for (int i = 1; i <= 2; ++i) {
        double r = s * (0.16 + 0.17 * i);
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx + s * 0.02, cy, r, deg(-45), deg(45));
        cairo_arc_negative(cr, cx + s * 0.02, cy, r - s * 0.08, deg(45), deg(-45));
        cairo_close_path(cr);
      }
      break;
    }
    case Glyph::Settings: gearPath(cr, cx, cy, s); break;
    case Glyph::Lock: {
      roundedRect(cr, cx - s * 0.34, cy - s * 0.06, s * 0.68, s * 0.5, s * 0.08);
      // The shackle is a half ring with short legs, 0.1 s thick. The legs end at -0.04 s, just
      // inside the body that starts at -0.06 s, so no gap shows between them.
      cairo_new_sub_path(cr);
      cairo_arc(cr, cx, cy - s * 0.1, s * 0.24, kPi, 2 * kPi);
      cairo_line_to(cr, cx + s * 0.24, cy - s * 0.04);
      cairo_line_to(cr, cx + s * 0.14, cy - s * 0.04);
      cairo_arc_negative(cr, cx, cy - s * 0.1, s * 0.14, 2 * kPi, kPi);
      cairo_line_to(cr, cx - s * 0.14, cy - s * 0.04);
      cairo_line_to(cr, cx - s * 0.24, cy - s * 0.04);
      cairo_close_path(cr);
      break;
    }
    case Glyph::Plus:
      // The bars cross in the middle, which the winding rule fills; even-odd would leave a hole
      // there.
      roundedRect(cr, cx - s * 0.4, cy - s * 0.12, s * 0.8, s * 0.24, s * 0.08);
      roundedRect(cr, cx - s * 0.12, cy - s * 0.4, s * 0.24, s * 0.8, s * 0.08);
      break;
    case Glyph::Pause:
      roundedRect(cr, cx - s * 0.3, cy - s * 0.36, s * 0.2, s * 0.72, s * 0.06);
      roundedRect(cr, cx + s * 0.1, cy - s * 0.36, s * 0.2, s * 0.72, s * 0.06);
      break;
    case Glyph::Play:
      roundedPolygon(cr, {{cx - s * 0.26, cy - s * 0.38}, {cx + s * 0.38, cy}, {cx - s * 0.26, cy + s * 0.38}},
                     s * 0.08);
      break;
    case Glyph::Close:
      // The same bar is added twice, turned by 45 and then 135 degrees. The rotation ends with the
      // restore while the path stays.
      for (int i = 0; i < 2; ++i) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, deg(45 + 90 * i));
        roundedRect(cr, -s * 0.42, -s * 0.11, s * 0.84, s * 0.22, s * 0.1);
        cairo_restore(cr);
      }
      break;
    case Glyph::ArrowLeft:
    case Glyph::ArrowRight: {
      // Mirrors the x offsets so that one list of points serves both directions. Mirroring
      // reverses the direction of the outline, which makes no difference for a single shape.
      double d = g == Glyph::ArrowRight ? 1 : -1;
      roundedPolygon(cr,
                     {{cx + d * s * 0.4, cy},
                      {cx - d * s * 0.05, cy - s * 0.4},
                      {cx - d * s * 0.05, cy - s * 0.16},
                      {cx - d * s * 0.38, cy - s * 0.16},
                      {cx - d * s * 0.38, cy + s * 0.16},
                      {cx - d * s * 0.05, cy + s * 0.16},
                      {cx - d * s * 0.05, cy + s * 0.4}},
                     s * 0.05);
      break;
    }
    case Glyph::Star: roundedPolygon(cr, starPoints(cx, cy + s * 0.04, s * 0.48, s * 0.22, 5, 0), s * 0.05); break;
    case Glyph::More:
      for (int i = -1; i <= 1; ++i) circle(cr, cx + i * s * 0.3, cy, s * 0.11);
      break;
    case Glyph::Exit:
      roundedRect(cr, cx - s * 0.4, cy - s * 0.4, s * 0.42, s * 0.8, s * 0.06);
      roundedPolygon(cr,
                     {{cx + s * 0.46, cy},
                      {cx + s * 0.14, cy - s * 0.3},
                      {cx + s * 0.14, cy - s * 0.12},
                      {cx - s * 0.12, cy - s * 0.12},
                      {cx - s * 0.12, cy + s * 0.12},
                      {cx + s * 0.14, cy + s * 0.12},
                      {cx + s * 0.14, cy + s * 0.3}},
                     s * 0.04);
      break;
    case Glyph::Friends:
      circle(cr, cx - s * 0.16, cy - s * 0.18, s * 0.16);
      circle(cr, cx + s * 0.2, cy - s * 0.22, s * 0.13);
      // With y growing downwards, the arc from pi to 2 pi is the upper half circle; closing it
      // gives shoulders with a flat base. The new sub-path keeps a line from being drawn over from
      // the head.
      cairo_new_sub_path(cr);
      cairo_arc(cr, cx - s * 0.16, cy + s * 0.34, s * 0.3, kPi, 2 * kPi);
      cairo_close_path(cr);
      cairo_new_sub_path(cr);
      cairo_arc(cr, cx + s * 0.22, cy + s * 0.22, s * 0.24, kPi, 2 * kPi);
      cairo_close_path(cr);
      break;
    case Glyph::Share:
      // Just the three dots. The links between them are lines without area, so drawGlyph strokes
      // them separately.
      circle(cr, cx - s * 0.28, cy, s * 0.13);
      circle(cr, cx + s * 0.26, cy - s * 0.28, s * 0.13);
      circle(cr, cx + s * 0.26, cy + s * 0.28, s * 0.13);
      break;
    case Glyph::Check:
      roundedPolygon(cr,
                     {{cx - s * 0.42, cy},
                      {cx - s * 0.26, cy - s * 0.16},
                      {cx - s * 0.1, cy + s * 0.02},
                      {cx + s * 0.3, cy - s * 0.38},
                      {cx + s * 0.46, cy - s * 0.22},
                      {cx - s * 0.1, cy + s * 0.34}},
                     s * 0.05);
      break;
    case Glyph::Retry: {
      // A ring from -60 to 230 degrees leaves a gap of 70 at the top. Its radii are 0.4 s and 0.28
      // s, and the arrowhead is placed on the middle of the band at the -60 degree end.
      double r = s * 0.34, w = s * 0.12;
      cairo_new_sub_path(cr);
      cairo_arc(cr, cx, cy, r + w / 2, deg(-60), deg(230));
      cairo_arc_negative(cr, cx, cy, r - w / 2, deg(230), deg(-60));
      cairo_close_path(cr);
      double a = deg(-60);
      double ex = cx + r * std::cos(a), ey = cy + r * std::sin(a);
      roundedPolygon(cr, {{ex - s * 0.2, ey - s * 0.2}, {ex + s * 0.18, ey - s * 0.14}, {ex + s * 0.06, ey + s * 0.2}},
                     s * 0.03);
      break;
    }
    case Glyph::Gem:
      roundedPolygon(cr,
                     {{cx - s * 0.24, cy - s * 0.3},
                      {cx + s * 0.24, cy - s * 0.3},
                      {cx + s * 0.44, cy - s * 0.08},
                      {cx, cy + s * 0.4},
                      {cx - s * 0.44, cy - s * 0.08}},
                     s * 0.04);
      break;
    case Glyph::Heart: heartPath(cr, cx, cy, s * 0.9); break;
    case Glyph::Trophy: {
      // Cup, stem and foot in one outline, drawn clockwise.
      auto at = [&](double x, double y) { return Pt{cx + x * s, cy + y * s}; };
      cairo_new_sub_path(cr);
      Pt p = at(-0.3, -0.42);
      cairo_move_to(cr, p.x, p.y);
      for (Pt q : {at(0.3, -0.42), at(0.28, -0.16)}) cairo_line_to(cr, q.x, q.y);
      Pt c1 = at(0.26, 0.06), c2 = at(0.16, 0.14), e = at(0.07, 0.16);
      cairo_curve_to(cr, c1.x, c1.y, c2.x, c2.y, e.x, e.y);
      for (Pt q : {at(0.07, 0.26), at(0.22, 0.3), at(0.22, 0.42), at(-0.22, 0.42), at(-0.22, 0.3), at(-0.07, 0.26),
                   at(-0.07, 0.16)})
        cairo_line_to(cr, q.x, q.y);
      // The left side repeats the right with x negated and the points in reverse order. Closing
      // the path then draws the straight left wall up to the rim.
      c1 = at(-0.16, 0.14), c2 = at(-0.26, 0.06), e = at(-0.28, -0.16);
      cairo_curve_to(cr, c1.x, c1.y, c2.x, c2.y, e.x, e.y);
      cairo_close_path(cr);
      // Handles: half rings, also clockwise, so the winding fill joins them to the cup.
      for (int side = -1; side <= 1; side += 2) {
        // The ring centres lie at 0.27 s, within the cup's upper edge, so the ends of the handles
        // vanish into it. The start angle makes the half ring bulge outwards: -90 to 90 degrees on
        // the right, 90 to 270 on the left.
        double hx = cx + side * s * 0.27, hy = cy - s * 0.26, ro = s * 0.17, ri = s * 0.09;
        double a0 = side > 0 ? deg(-90) : deg(90), a1 = a0 + kPi;
        cairo_new_sub_path(cr);
        cairo_arc(cr, hx, hy, ro, a0, a1);
        cairo_arc_negative(cr, hx, hy, ri, a1, a0);
        cairo_close_path(cr);
      }
      // A star cut out of the cup: drawn anticlockwise, it cancels the fill.
      std::vector<Pt> star = starPoints(cx, cy - s * 0.15, s * 0.13, s * 0.06, 5, 0);
      std::reverse(star.begin(), star.end());
      roundedPolygon(cr, star, s * 0.015);
      break;
    }
  }
}

}  // namespace

// Draws the glyph twice with the same routine: first in black through a blurred layer as a shadow,
// then in the given colour on top. The strength of the shadow is fixed, but its spread grows with
// the size.
void drawGlyph(cairo_t* cr, Glyph glyph, double cx, double cy, double size, Rgb color) {
  PathFn path = [=](cairo_t* c) {
    cairo_set_fill_rule(c, CAIRO_FILL_RULE_WINDING);
    glyphPath(c, glyph, cx, cy, size);
    if (glyph == Glyph::Share) {
      cairo_move_to(c, cx - size * 0.28, cy);
      cairo_line_to(c, cx + size * 0.26, cy - size * 0.28);
      cairo_move_to(c, cx - size * 0.28, cy);
      cairo_line_to(c, cx + size * 0.26, cy + size * 0.28);
    }
  };
  auto paint = [&](cairo_t* c) {
    path(c);
    // The rule is read when filling, so it has to be set after the path function, which sets
    // winding itself.
    if (glyph == Glyph::Settings) cairo_set_fill_rule(c, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_fill(c);
    if (glyph == Glyph::Share) {
      path(c);
      cairo_new_path(c);
      cairo_move_to(c, cx - size * 0.28, cy);
      cairo_line_to(c, cx + size * 0.26, cy - size * 0.28);
      cairo_move_to(c, cx - size * 0.28, cy);
      cairo_line_to(c, cx + size * 0.26, cy + size * 0.28);
      // The links are stroked 0.09 of the size wide, in the colour already set, so they match the
      // dots in both the shadow and the coloured pass.
      cairo_set_line_width(c, size * 0.09);
      cairo_stroke(c);
    }
  };
  blurredLayer(cr, size * 0.04 + 1, 0, size * 0.05, 0.35, [&](cairo_t* c) {
    cairo_set_source_rgb(c, 0, 0, 0);
    paint(c);
  });
  // Keeps the colour, line width and fill rule from leaking into the caller's drawing.
  cairo_save(cr);
  setColor(cr, color);
  paint(cr);
  cairo_restore(cr);
}

// A tint without a case of its own comes out blue, so a new tint needs a case here to look
// different.
Rgb tintColor(Tint tint) {
  switch (tint) {
    case Tint::Go: return palette::goGreen;
    case Tint::Stop: return palette::stopRed;
    case Tint::Gold: return hex(0xFFB52E);
    default: return palette::otherBlue;
  }
}

void drawButton(cairo_t* cr, double w, double h, const ButtonSpec& spec) {
  Rgb base = tintColor(spec.tint);
  if (spec.pressed) base = darker(base, 0.16);
  // The 8 units below the face hold the lip and the shadow. Pressing lowers the face by 4 and cuts
  // the lip from 6 to 2.5, so the bottom edge hardly moves, from h - 3 to h - 2.5, and the button
  // seems to sink into its base.
  const double bodyH = h - 8, pad = 1;
  const double sink = spec.pressed ? 4 : 0, lip = spec.pressed ? 2.5 : 6;
  // Half the drawn height, which makes the ends full half circles. A height of 108 gives a face of
  // 98 and a radius of 49.
  const double r = bodyH / 2 - pad;
  PathFn body = [=](cairo_t* c) { roundedRect(c, pad, pad + sink, w - 2 * pad, bodyH - 2 * pad, r); };
  PathFn base3d = [=](cairo_t* c) { roundedRect(c, pad, pad + sink + lip, w - 2 * pad, bodyH - 2 * pad, r); };
  softShadow(cr, base3d, 0, 1.5, 2, 0.35);
  // The darker base is painted before the face, which covers all but the strip that shows as the
  // lip.
  base3d(cr);
  setColor(cr, darker(base, 0.42));
  cairo_fill(cr);
  cairo_save(cr);
  body(cr);
  fillWith(cr, linear(0, pad + sink, 0, pad + sink + bodyH,
                      {{0, lighter(base, 0.35)}, {0.5, base}, {1, darker(base, 0.12)}}));
  // Glossy band over the top half.
  roundedRect(cr, pad + r * 0.35, pad + sink + 3, w - 2 * pad - r * 0.7, bodyH * 0.46, bodyH * 0.23);
  fillWith(cr, linear(0, pad + sink, 0, pad + sink + bodyH * 0.5, {{0, {1, 1, 1}, 0.6}, {1, {1, 1, 1}, 0.08}}));
  // Filling the face used up its path, so it is rebuilt for the rim, which also goes over the ends
  // of the gloss.
  body(cr);
  cairo_set_line_width(cr, 2);
  setColor(cr, darker(base, 0.45), 0.9);
  cairo_stroke(cr);
  cairo_restore(cr);

  // Includes the sink, so glyph and label move down with the pressed face.
  double cy = pad + sink + bodyH / 2 - 1;
  bool hasLabel = !spec.label.empty();
  // A glyph on its own is centred and also limited by the width, so that it fits narrow buttons.
  // Beside a label it is sized by height alone and moves to the left end.
  double glyphSize = std::min(bodyH * 0.56, w * 0.6);
  double glyphX = w / 2;
  if (spec.glyph != Glyph::None && hasLabel) {
    glyphSize = bodyH * 0.5;
    glyphX = pad + r * 0.6 + glyphSize * 0.6;
  }
  if (spec.glyph != Glyph::None) drawGlyph(cr, spec.glyph, glyphX, cy, glyphSize);
  if (hasLabel) {
    TextStyle t;
    t.size = bodyH * 0.44;
    t.top = {1, 1, 1};
    t.bottom = lighter(base, 0.8);
    t.outline = darker(base, 0.55);
    t.outlineWidth = std::max(2.0, bodyH * 0.045);
    t.shadow = 0.25;
    t.gloss = false;
    // The label gets the space between the glyph and the right-hand curve. For w = 300 and h =
    // 108, the glyph is 50 wide at x = 60.4, so the label runs from 87.9 to 275.5 and is centred
    // at 181.7.
    double left = spec.glyph != Glyph::None ? glyphX + glyphSize * 0.55 : r * 0.5;
    double right = w - r * 0.5;
    outlinedText(cr, spec.label, (left + right) / 2, cy, t, right - left);
  }
  if (spec.off) {
    // A red strike across the glyph: the switch is off.
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The strike uses the glyph's place and size, and is drawn even when there is no glyph. White
    // goes under the narrower red, leaving a light edge that separates the strike from the glyph.
    double d = glyphSize * 0.48;
    cairo_move_to(cr, glyphX - d, cy - d);
    cairo_line_to(cr, glyphX + d, cy + d);
    cairo_set_line_width(cr, glyphSize * 0.2);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, glyphSize * 0.11);
    setColor(cr, palette::stopRed);
    cairo_stroke(cr);
    cairo_restore(cr);
  }
}

void drawPanel(cairo_t* cr, double w, double h, const PanelSpec& spec) {
  const double m = 14, r = 24, border = 8;
  // The box is raised by 4, leaving 10 free above and 18 below, where the shadow falls. After the
  // border is taken off too, the panel must be more than 44 wide and high to have an inside.
  Box b{m, m - 4, w - 2 * m, h - 2 * m};
  PathFn outer = [=](cairo_t* c) { roundedRect(c, b, r); };
  softShadow(cr, outer, 0, 6, 7, 0.4);
  outer(cr);
  fillWith(cr, linear(0, b.y, 0, b.y + b.h,
                      {{0, lighter(palette::berryPink, 0.15)}, {1, darker(palette::berryPink, 0.12)}}));
  Box in{b.x + border, b.y + border, b.w - 2 * border, b.h - 2 * border};
  // The inner corners are rounder than square but tighter than the outer ones, 24 - 4.8 = 19.2, so
  // the border keeps a fairly even width round the bend.
  PathFn inner = [=](cairo_t* c) { roundedRect(c, in, r - border * 0.6); };
  inner(cr);
  fillWith(cr, linear(0, in.y, 0, in.y + in.h, {{0, lighter(palette::cream, 0.4)}, {1, palette::cream}}));
  // Inner shadow along the top of the cream.
  cairo_save(cr);
  // The clip makes the shadow strip and the header follow the rounded corners of the cream area.
  // It must be lifted before the stitches and the border gloss.
  inner(cr);
  cairo_clip(cr);
  cairo_rectangle(cr, in.x, in.y, in.w, 14);
  fillWith(cr, linear(0, in.y, 0, in.y + 14, {{0, darker(palette::berryPink, 0.3), 0.25}, {1, palette::cream, 0.0}}));
  if (spec.header > 0) {
    roundedRect(cr, in.x, in.y, in.w, spec.header, r - border * 0.6);
    // The rectangle over the lower half squares off the header's bottom corners, so it meets the
    // cream in a straight line. A header of 80 is rounded above and square from 40 down.
    cairo_rectangle(cr, in.x, in.y + spec.header / 2, in.w, spec.header / 2);
    fillWith(cr,
             linear(0, in.y, 0, in.y + spec.header, {{0, lighter(palette::berryPink, 0.25)}, {1, palette::berryPink}}));
    cairo_rectangle(cr, in.x, in.y + spec.header - 3, in.w, 3);
    setColor(cr, darker(palette::berryPink, 0.2));
    cairo_fill(cr);
  }
  cairo_restore(cr);
  if (spec.stitches) {
    // The stitches begin below the header; with a header of 0 they run round the whole cream area.
    // Their dashes are cleared afterwards so that later lines stay solid.
    roundedRect(cr, in.x + 7, in.y + 7 + spec.header, in.w - 14, in.h - 14 - spec.header, r - border);
    double dash[] = {8, 6};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_set_line_width(cr, 2);
    setColor(cr, lighter(palette::berryPink, 0.45), 0.8);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
  }
  // Gloss on the border's top edge.
  cairo_save(cr);
  outer(cr);
  cairo_clip(cr);
  // The strip covers just the straight part between the corners, so it does not have to follow the
  // curve.
  roundedRect(cr, b.x + r, b.y + 1.5, b.w - 2 * r, 3, 1.5);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
  cairo_fill(cr);
  cairo_restore(cr);
}

// The text sits slightly above the middle, by 4 percent of its size, and is given the width less 4
// units on either side.
void drawTitle(cairo_t* cr, double w, double h, const std::string& text, TextStyle style) {
  outlinedText(cr, text, w / 2, h / 2 - style.size * 0.04, style, w - 8);
}

static TextStyle titleStyle(double size, Rgb top, Rgb bottom, Rgb outline) {
  TextStyle t;
  t.size = size;
  t.top = top;
  t.bottom = bottom;
  t.outline = outline;
  // Outlines take 9 percent of the size but at least 3, so small titles stay readable: size 20
  // would give 1.8 and gets 3, size 60 gets 5.4.
  t.outlineWidth = std::max(3.0, size * 0.09);
  return t;
}

TextStyle goldTitle(double size) { return titleStyle(size, hex(0xFFF6B8), hex(0xFFB21C), hex(0x7A3A0A)); }
TextStyle pinkTitle(double size) { return titleStyle(size, hex(0xFFE0EA), hex(0xF0557A), hex(0x6E1631)); }
TextStyle blueTitle(double size) { return titleStyle(size, hex(0xE6F6FF), hex(0x4FA8FF), hex(0x143A73)); }
TextStyle greyTitle(double size) { return titleStyle(size, hex(0xF4F1F6), hex(0xA79DB5), hex(0x3E3550)); }

}  // namespace artgen

namespace artgen {

void drawFrame(cairo_t* cr, double w, double h) {
  // The box starts at y = 6 and ends at h - 10, leaving more room below for the shadow. The pale
  // centre is inset by 6 on all sides, and that band is the visible frame.
  const double m = 8;
  PathFn outer = [=](cairo_t* c) { roundedRect(c, m, m - 2, w - 2 * m, h - 2 * m, 20); };
  softShadow(cr, outer, 0, 4, 4, 0.35);
  outer(cr);
  setColor(cr, palette::berryPink);
  cairo_fill(cr);
  roundedRect(cr, m + 6, m + 4, w - 2 * m - 12, h - 2 * m - 12, 15);
  // The gradient is measured from the longer side, so the cream tone spreads over wide and tall
  // frames alike.
  fillWith(cr, radial(w / 2, h * 0.4, 0, std::max(w, h) * 0.6, {{0, {1, 1, 1}}, {1, palette::cream}}));
  highlight(cr, outer, {m, m, w - 2 * m, h - 2 * m}, 0.3, false);
}

void drawTopBar(cairo_t* cr, double w, double h) {
  PathFn bar = [=](cairo_t* c) {
    // The bar is flush with the top and sides of the picture and rounded below with a radius of
    // 28. Its lower edge is at h - 12, with the rest left for the shadow. The height has to exceed
    // 40, or the side walls would run upwards.
    cairo_new_sub_path(c);
    cairo_move_to(c, 0, 0);
    cairo_line_to(c, w, 0);
    cairo_line_to(c, w, h - 40);
    cairo_arc(c, w - 28, h - 40, 28, 0, kPi / 2);
    cairo_line_to(c, 28, h - 12);
    cairo_arc(c, 28, h - 40, 28, kPi / 2, kPi);
    cairo_close_path(c);
  };
  softShadow(cr, bar, 0, 5, 6, 0.35);
  bar(cr);
  fillWith(cr, linear(0, 0, 0, h, {{0, lighter(palette::berryPink, 0.2)}, {1, darker(palette::berryPink, 0.1)}}));
  cairo_rectangle(cr, 0, 0, w, 6);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.0);
  cairo_fill(cr);
  // Three cream slots: lives, refill timer, gems.
  const double slotH = h * 0.5, y = (h - 12 - slotH) / 2;
  // Pairs of left edge and width. They are fixed and do not follow w: the last slot ends at 776,
  // so the bar must be wider than that, and whatever is laid over the slots depends on these
  // numbers.
  const double slots[][2] = {{24, 220}, {280, 240}, {556, 220}};
  for (const auto& s : slots) {
    roundedRect(cr, s[0], y, s[1], slotH, slotH / 2);
    // The fill keeps the path so that the rim can be stroked round it.
    fillWith(cr, linear(0, y, 0, y + slotH, {{0, darker(palette::cream, 0.08)}, {1, palette::cream}}), true);
    cairo_set_line_width(cr, 2.5);
    setColor(cr, darker(palette::berryPink, 0.3));
    cairo_stroke(cr);
  }
  cairo_move_to(cr, 28, h - 14);
  cairo_line_to(cr, w - 28, h - 14);
  cairo_set_line_width(cr, 2);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
  cairo_stroke(cr);
}

void drawSpeechBubble(cairo_t* cr, double w, double h) {
  // The tail takes 34 units at the bottom, so the bubble itself ends at h - 46 and the tip reaches
  // h - 12. The tail's top lies 2 inside the bubble so the two shapes meet.
  const double m = 12, tail = 34;
  PathFn bubble = [=](cairo_t* c) {
    roundedRect(c, m, m, w - 2 * m, h - 2 * m - tail, 28);
    cairo_move_to(c, m + 60, h - m - tail - 2);
    cairo_line_to(c, m + 40, h - m);
    cairo_line_to(c, m + 110, h - m - tail - 2);
    cairo_close_path(c);
  };
  softShadow(cr, bubble, 0, 5, 5, 0.35);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  bubble(cr);
  setColor(cr, palette::berryPink);
  cairo_set_line_width(cr, 12);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // The stroke comes first and the fill then covers its inner half, so 6 of the 12 units remain as
  // a rim outside the shape. That leaves 6 of the margin.
  cairo_stroke_preserve(cr);
  fillWith(cr, linear(0, m, 0, h - m, {{0, {1, 1, 1}}, {1, palette::cream}}));
}

// Two layouts share one lettering style and the closing sparkles: a ribbon with straight text
// across it, or an emblem above arched letters.
void drawLogo(cairo_t* cr, double w, double h, bool ribbon) {
  double textY = h * 0.5;
  if (ribbon) {
    const double bandY = h * 0.36, bandH = h * 0.42;
    for (int side = -1; side <= 1; side += 2) {
      // One outline serves both tails, with the sign of side turning the offsets inwards from
      // either edge. The tails reach 0.16 w in, past the band's start at 0.1 w, so the band
      // painted later covers their inner ends.
      double x = side < 0 ? 4 : w - 4;
      PathFn tail = [=](cairo_t* c) {
        cairo_move_to(c, x, bandY + 10);
        cairo_line_to(c, x - side * w * 0.16, bandY + 10);
        cairo_line_to(c, x - side * w * 0.16, bandY + bandH + 20);
        cairo_line_to(c, x, bandY + bandH + 20);
        cairo_line_to(c, x - side * w * 0.06, bandY + bandH / 2 + 15);
        cairo_close_path(c);
      };
      glossyFill(cr, tail, darker(palette::berryPink, 0.2), {0, bandY, w, bandH}, GlossStyle{2, 0.1, false, 0.3});
    }
    PathFn band = [=](cairo_t* c) {
      cairo_move_to(c, w * 0.1, bandY);
      // Both long edges follow the same curve, so the band keeps its height while bowing up.
      // Control points 14 higher lift the middle by three quarters of that, 10.5.
      cairo_curve_to(c, w * 0.35, bandY - 14, w * 0.65, bandY - 14, w * 0.9, bandY);
      cairo_line_to(c, w * 0.9, bandY + bandH);
      cairo_curve_to(c, w * 0.65, bandY + bandH - 14, w * 0.35, bandY + bandH - 14, w * 0.1, bandY + bandH);
      cairo_close_path(c);
    };
    softShadow(cr, band, 0, 5, 5, 0.35);
    glossyFill(cr, band, palette::berryPink, {w * 0.1, bandY - 14, w * 0.8, bandH + 14},
               GlossStyle{2.5, 0.5, false, 0.25});
    // Sits a little above half the band's height because the band bows up. For h = 200 the band
    // runs from 72 to 156 at its ends, and the text is centred at about 107.
    textY = bandY + bandH * 0.42;
  }
  TextStyle t;
  t.size = ribbon ? h * 0.42 : h * 0.37;
  t.top = hex(0xFFFFFF);
  t.bottom = hex(0xFF9DBB);
  t.outline = hex(0x8C1D3F);
  t.outlineWidth = t.size * 0.075;
  t.shadow = 0.45;
  if (ribbon) {
    outlinedText(cr, "Drupelle", w / 2, textY, t, w * 0.78);
  } else {
    // The emblem, a raspberry between two leaves, above the name.
    double size = h * 0.44;
    for (int side = -1; side <= 1; side += 2) {
      PathFn leaf = [=](cairo_t* c) {
        cairo_save(c);
        // The leaf is drawn pointing up and then turned 58 degrees outwards to its side. The
        // transform is undone within the path function, so the shading box passed below stays in
        // picture coordinates.
        cairo_translate(c, w / 2 + side * size * 0.12, h * 0.3);
        cairo_rotate(c, deg(side * 58));
        cairo_move_to(c, 0, 0);
        cairo_curve_to(c, -size * 0.22, -size * 0.15, -size * 0.18, -size * 0.55, 0, -size * 0.66);
        cairo_curve_to(c, size * 0.18, -size * 0.55, size * 0.22, -size * 0.15, 0, 0);
        cairo_close_path(c);
        cairo_restore(c);
      };
      softShadow(cr, leaf, 1, 3, 3, 0.3);
      glossyFill(cr, leaf, palette::candy(6), {w / 2 - size * 0.7, h * 0.02, size * 1.4, size * 0.6},
                 GlossStyle{2, 0.5, false, 0.35});
    }
    cairo_save(cr);
    // The scale turns 84 candy units into the emblem size, and the shift puts half of it on either
    // side of the centre. Coming after the leaves, the berry covers their lower ends.
    cairo_translate(cr, w / 2 - size / 2, h * 0.01);
    cairo_scale(cr, size / 84, size / 84);
    drawCandy(cr, {2, Special::None, false, false});
    cairo_restore(cr);
    // Letters on a gentle arch under the emblem, each tilted along it.
    t.halo = t.size * 0.07;
    const std::string word = "Drupelle";
    const double radius = w * 1.05, base = h * 0.74;
    // First pass: measures the letters to learn the total width before placing them. Font and size
    // must match those in the path function below, or the spacing will be off.
    cairo_save(cr);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, t.size);
    std::vector<double> advance;
    double total = 0;
    for (char ch : word) {
      // Handles one byte at a time, which suits plain ASCII letters; a UTF-8 letter of several
      // bytes would be split.
      char s[2] = {ch, 0};
      cairo_text_extents_t e;
      cairo_text_extents(cr, s, &e);
      // Advances are tightened by 4 percent. The total uses the same factor, or the word would sit
      // off centre.
      advance.push_back(e.x_advance * 0.96);
      total += e.x_advance * 0.96;
    }
    cairo_restore(cr);
    PathFn arch = [&](cairo_t* c) {
      // The restore above dropped the font, so it is selected again on the context that receives
      // the path.
      cairo_select_font_face(c, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
      cairo_set_font_size(c, t.size);
      double pos = -total / 2;
      for (size_t i = 0; i < word.size(); ++i) {
        // Distance along the arc divided by the radius gives the angle in radians, with zero at
        // the middle of the word.
        double mid = pos + advance[i] / 2, a = mid / radius;
        char s[2] = {word[i], 0};
        cairo_save(c);
        // The circle's centre lies one radius below the base line, so a letter in the middle
        // stands on the line and others drop away. With w = 400 the radius is 420: a letter 105 to
        // the right has an angle of 0.25 and lands about 104 across and 13 lower.
        cairo_translate(c, w / 2 + radius * std::sin(a), base + radius - radius * std::cos(a));
        cairo_rotate(c, a);
        // Starts half an advance to the left, so the letter is turned about the middle of its
        // slot.
        cairo_move_to(c, -advance[i] / 2, 0);
        cairo_text_path(c, s);
        cairo_restore(c);
        pos += advance[i];
      }
    };
    styledPath(cr, arch, t);
  }
  // The sparkles come last, over either layout, and scale with the height.
  sparkleStar(cr, w * 0.9, h * 0.18, h * 0.08, 1);
  sparkleStar(cr, w * 0.08, h * 0.78, h * 0.05, 0.9);
}

}  // namespace artgen
