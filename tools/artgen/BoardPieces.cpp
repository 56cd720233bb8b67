/*
 * Paints the board's pieces, blockers, tiles and rim as cairo vector drawings, mostly in a cell of
 * 84 by 84 units with y pointing down. Each function paints at the context's current transform,
 * back to front: shadow or glow first, then the body, then details and highlights. Shapes are
 * often passed as path functions, so that one outline can serve for shadow, fill, clip and stroke.
 * Layer and stage arguments pick from three-entry tables and count from 1. Random details use
 * fixed seeds, so that a piece looks the same on each run.
 */
#include "BoardPieces.h"

#include <cmath>

#include "Candies.h"
#include "Palette.h"

namespace artgen {

namespace {

const double kCell = 84;

// A cylinder seen slightly from above: the tier of a dessert.
void tier(cairo_t* cr, double cx, double bottom, double w, double h, Rgb sponge, Rgb icing, bool drips) {
  // ry flattens the rim into an ellipse: a tier 50 wide has rx 25 and ry 8.
  double rx = w / 2, ry = w * 0.16;
  auto body = [=](cairo_t* c) {
    cairo_new_sub_path(c);
    cairo_move_to(c, cx - rx, bottom - h);
    cairo_line_to(c, cx - rx, bottom);
    cairo_save(c);
    cairo_translate(c, cx, bottom);
    cairo_scale(c, rx, ry);
    // With y down, going backwards from pi to 0 passes through the bottom, which gives the bulging
    // front edge. The scale is undone straight after, but the path keeps its shape because cairo
    // stores points already transformed.
    cairo_arc_negative(c, 0, 0, 1, kPi, 0);
    cairo_restore(c);
    cairo_line_to(c, cx + rx, bottom - h);
    cairo_close_path(c);
  };
  body(cr);
  fillWith(cr, linear(cx - rx, 0, cx + rx, 0,
                      {{0, lighter(sponge, 0.15)}, {0.35, lighter(sponge, 0.3)}, {1, darker(sponge, 0.3)}}));
  // Icing on top, with drips over the edge.
  cairo_save(cr);
  cairo_translate(cr, cx, bottom - h);
  cairo_new_sub_path(cr);
  cairo_move_to(cr, -rx, 0);
  if (drips) {
    const int n = 6;
    for (int i = 0; i < n; ++i) {
      double x0 = -rx + w * i / n, x1 = -rx + w * (i + 1) / n;
      // Drips alternate between short and long. A curve reaches only about three quarters of the
      // way to its control points, so the factor 1.3 brings the tip close to depth: for h = 20 a
      // long drip has depth 9 and controls at 11.7, and ends near 8.9.
      double depth = h * (i % 2 ? 0.45 : 0.3);
      cairo_curve_to(cr, x0, depth * 1.3, x1, depth * 1.3, x1, 0.5);
    }
  } else {
    cairo_line_to(cr, rx, 0);
  }
  cairo_scale(cr, rx, ry);
  // Runs the other way round from the front edge, over the top, so the icing closes along the far
  // rim.
  cairo_arc_negative(cr, 0, 0, 1, 0, kPi);
  cairo_restore(cr);
  cairo_close_path(cr);
  fillWith(cr, linear(0, bottom - h - ry, 0, bottom - h + h * 0.5,
                      {{0, lighter(icing, 0.5)}, {0.5, icing}, {1, darker(icing, 0.1)}}));
  cairo_save(cr);
  // A flattened circle left of the middle serves as the shine on the icing.
  cairo_translate(cr, cx - rx * 0.3, bottom - h - ry * 0.25);
  cairo_scale(cr, rx * 0.45, ry * 0.4);
  circle(cr, 0, 0, 1);
  cairo_restore(cr);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
  cairo_fill(cr);
}

void berry(cairo_t* cr, double x, double y, double r) {
  PathFn p = [=](cairo_t* c) { circle(c, x, y, r); };
  glossyFill(cr, p, palette::candy(2), {x - r, y - r, 2 * r, 2 * r}, GlossStyle{1.2, 0.8, false, 0.35});
  // The stalk starts at the berry's top edge and leans right, reaching 5 units above it.
  cairo_move_to(cr, x, y - r);
  cairo_curve_to(cr, x + 1, y - r - 3, x + 3, y - r - 4, x + 4, y - r - 5);
  cairo_set_line_width(cr, 1.6);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  setColor(cr, hex(0x3DAA4F));
  cairo_stroke(cr);
}

// The banded colour of the tray rim at distance t (0 = board edge, 1 = outside).
cairo_pattern_t* rimPattern(cairo_pattern_t* p) {
  // Adds its stops to the caller's pattern and returns the same pointer, so the call can sit
  // inside fillWith. The caller's geometry decides where t = 0 and t = 1 lie; the strip and both
  // corners share these stops so that their bands meet.
  const Rgb dark = darker(palette::trayBrown, 0.35), mid = palette::trayBrown, lip = hex(0xC98A52);
  cairo_pattern_add_color_stop_rgb(p, 0.0, lip.r, lip.g, lip.b);
  cairo_pattern_add_color_stop_rgb(p, 0.22, lighter(mid, 0.2).r, lighter(mid, 0.2).g, lighter(mid, 0.2).b);
  cairo_pattern_add_color_stop_rgb(p, 0.6, mid.r, mid.g, mid.b);
  cairo_pattern_add_color_stop_rgb(p, 1.0, dark.r, dark.g, dark.b);
  return p;
}

// Only builds the path and leaves stroking to the caller, who can then stroke it more than once.
// Each crack is a walk of four segments whose heading turns by at most 0.7 radians a step. It may
// start at 64 and run up to 48 units further, past the cell's edge, so the caller has to clip.
void crackLines(cairo_t* cr, int count, uint32_t seed) {
  Random rnd(seed);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  for (int i = 0; i < count; ++i) {
    double x = rnd.range(20, 64), y = rnd.range(20, 64);
    double a = rnd.range(0, 2 * kPi);
    cairo_move_to(cr, x, y);
    for (int k = 0; k < 4; ++k) {
      a += rnd.range(-0.7, 0.7);
      x += std::cos(a) * rnd.range(6, 12);
      y += std::sin(a) * rnd.range(6, 12);
      cairo_line_to(cr, x, y);
    }
  }
}

}  // namespace

void drawCupcake(cairo_t* cr) {
  const double cx = kCell / 2;
  // Pleated paper cup.
  auto cup = [=](cairo_t* c) {
    cairo_move_to(c, cx - 24, 46);
    cairo_line_to(c, cx + 24, 46);
    cairo_line_to(c, cx + 18, 77);
    cairo_curve_to(c, cx + 10, 80, cx - 10, 80, cx - 18, 77);
    cairo_close_path(c);
  };
  softShadow(
      cr, [=](cairo_t* c) { circle(c, cx, 50, 30); }, 1.5, 4, 3, 0.35);
  Rgb paper = hex(0xFF8FB1);
  glossyFill(cr, cup, paper, {cx - 24, 46, 48, 34}, GlossStyle{1.8, 0.4, false, 0.35}, [&](cairo_t* c) {
    // Seven pleats, 7.2 apart at the top and 5.2 at the bottom, narrow along with the cup. The
    // outermost sits 21.6 from the middle where the cup's edge is at 24.
    for (int i = -3; i <= 3; ++i) {
      cairo_move_to(c, cx + i * 7.2, 46);
      cairo_line_to(c, cx + i * 5.2, 80);
    }
    setColor(c, darker(paper, 0.3), 0.5);
    cairo_set_line_width(c, 1.5);
    cairo_stroke(c);
  });
  // Swirled cream dome in three rolls.
  Rgb creamTop = hex(0xFFF0F4);
  // Each row is centre y, half width and half height. Drawn from the bottom up, each roll overlaps
  // the one before: the first spans 39 to 57 and hides the cup's upper edge at 46, the second
  // spans 30 to 46.
  const double rolls[][3] = {{48, 28, 9}, {38, 22, 8}, {29, 14, 7}};
  for (const auto& r : rolls) {
    double y = r[0], hw = r[1], hh = r[2];
    PathFn roll = [=](cairo_t* c) { roundedRect(c, cx - hw, y - hh, 2 * hw, 2 * hh, hh); };
    glossyFill(cr, roll, creamTop, {cx - hw, y - hh, 2 * hw, 2 * hh}, GlossStyle{1.4, 0.5, false, 0.18});
  }
  berry(cr, cx + 2, 16, 7);
}

// layers may be at most 3, the number of tiers and height rows below.
void drawDessert(cairo_t* cr, int layers) {
  const double cx = kCell / 2;
  softShadow(
      cr, [=](cairo_t* c) { roundedRect(c, 8, 64, 68, 14, 7); }, 1, 2, 2.5, 0.35);
  // Plate.
  cairo_save(cr);
  cairo_translate(cr, cx, 72);
  cairo_scale(cr, 38, 8);
  circle(cr, 0, 0, 1);
  cairo_restore(cr);
  // The gradient runs from 64 to 80, exactly the height of the plate's ellipse: centre 72, radius
  // 8.
  fillWith(cr, linear(0, 64, 0, 80, {{0, hex(0xFFFFFF)}, {1, hex(0xC9D6E3)}}));
  struct Tier {
    double w;
    Rgb sponge, icing;
  };
  // Listed from the bottom tier up, each narrower than the one it stands on.
  const Tier tiers[] = {
      {66, hex(0x8B4A2B), hex(0x5A2E1A)}, {50, hex(0xF7C6D5), hex(0xE85D75)}, {34, hex(0xFFF1C9), hex(0xFFFFFF)}};
  // Fewer tiers stand taller, so every count fills the cell.
  const double heights[3][3] = {{26, 0, 0}, {21, 18, 0}, {18, 16, 14}};
  double bottom = 70;
  for (int i = 0; i < layers; ++i) {
    double th = heights[layers - 1][i];
    tier(cr, cx, bottom, tiers[i].w, th, tiers[i].sponge, tiers[i].icing, true);
    // The next tier stands on this one's top, and is painted later so that its base covers the
    // icing. With three layers bottom goes 70, 51, 35, 21, which puts the berry's centre at 15.
    bottom -= th + (i == 0 ? 1 : 0);
  }
  berry(cr, cx + 1, bottom - 6 + (layers == 1 ? 2 : 0), layers == 3 ? 6.5 : 7.5);
}

// stage must be 1 to 3: a closed bud, a half-open flower, then the full bloom with glow and
// sparkles.
void drawBloom(cairo_t* cr, int stage) {
  const double cx = kCell / 2, cy = kCell / 2 + 2;
  const double size[] = {21, 28, 35};
  const int petals[] = {3, 5, 8};
  double r = size[stage - 1];
  Rgb petal = hex(0xFF7EB6), heart = hex(0xFFC93C);
  if (stage == 3)
    glow(
        cr, [=](cairo_t* c) { circle(c, cx, cy, r); }, hex(0xFFE27A), 6, 0.9);
  softShadow(
      cr, [=](cairo_t* c) { circle(c, cx, cy, r * 0.9); }, 1.5, 3, 2.5, 0.3);
  // Leaves under the flower.
  for (int side = -1; side <= 1; side += 2) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy + r * 0.35);
    // The leaf is drawn pointing down, so the two signs swing it out to either side. The bud's
    // smaller angle keeps its leaves closer together.
    cairo_rotate(cr, deg(side * (stage == 1 ? 50 : 65)));
    double l = r * 0.95 + 6;
    PathFn leaf = [=](cairo_t* c) {
      cairo_move_to(c, 0, 0);
      cairo_curve_to(c, -l * 0.35, l * 0.2, -l * 0.25, l * 0.8, 0, l);
      cairo_curve_to(c, l * 0.25, l * 0.8, l * 0.35, l * 0.2, 0, 0);
      cairo_close_path(c);
    };
    glossyFill(cr, leaf, hex(0x44B85C), {-l * 0.35, 0, l * 0.7, l}, GlossStyle{1.2, 0.3, false, 0.3});
    cairo_restore(cr);
  }
  int n = petals[stage - 1];
  double open = stage == 1 ? 0.55 : 1.0;
  for (int i = 0; i < n; ++i) {
    // The bud fans three petals at -118, -90 and -62 degrees, all pointing upwards; later stages
    // spread theirs over the full circle, 72 degrees apart for five.
    double a = deg(-90 + (stage == 1 ? (i - 1) * 28 : 360.0 * i / n));
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // The petal path points up, which is -90 degrees, so a quarter turn is added to make a its
    // direction.
    cairo_rotate(cr, a + kPi / 2);
    // Buds get slimmer petals: pw is about 8.8 at stage 1 against 17.4 at stage 2.
    double pl = r, pw = r * (stage == 1 ? 0.5 : 0.62) * open + (stage == 1 ? 3 : 0);
    PathFn shape = [=](cairo_t* c) {
      cairo_move_to(c, 0, 0);
      cairo_curve_to(c, -pw, -pl * 0.3, -pw * 0.9, -pl, 0, -pl);
      cairo_curve_to(c, pw * 0.9, -pl, pw, -pl * 0.3, 0, 0);
      cairo_close_path(c);
    };
    glossyFill(cr, shape, i % 2 ? petal : lighter(petal, 0.12), {-pw, -pl, 2 * pw, pl},
               GlossStyle{1.2, 0.45, false, 0.28});
    cairo_restore(cr);
  }
  // A bud is still closed, so it shows no heart.
  if (stage > 1) {
    double hr = r * 0.3;
    PathFn centre = [=](cairo_t* c) { circle(c, cx, cy, hr); };
    glossyFill(cr, centre, heart, {cx - hr, cy - hr, 2 * hr, 2 * hr}, GlossStyle{1.2, 0.7, false, 0.3});
  }
  if (stage == 3) {
    sparkleStar(cr, cx + r * 0.75, cy - r * 0.8, 7, 1);
    sparkleStar(cr, cx - r * 0.85, cy + r * 0.5, 4.5, 0.9);
  }
}

void drawBubble(cairo_t* cr) {
  const double c = kCell / 2, r = 39;
  circle(cr, c, c, r);
  // The final true keeps the circle as the current path, which the tinted fill after it needs. The
  // gradient starts at 0.55 of the radius, leaving the middle almost clear so that what lies
  // beneath shows through.
  fillWith(cr,
           radial(c, c, r * 0.55, r, {{0, hex(0xBFEFFF), 0.08}, {0.7, hex(0x8AD8FF), 0.35}, {1, hex(0xE6F8FF), 0.85}}),
           true);
  fillWith(cr, linear(c - r, c - r, c + r, c + r,
                      {{0, hex(0xFF9ED2), 0.14}, {0.5, hex(0xFFFFFF), 0.0}, {1, hex(0x7FE3FF), 0.18}}));
  circle(cr, c, c, r - 1);
  cairo_set_line_width(cr, 2);
  cairo_set_source_rgba(cr, 0.55, 0.8, 0.95, 0.9);
  cairo_stroke(cr);
  // Window-shaped reflection and a glint.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // Angles grow clockwise on screen, so 195 to 255 degrees lies at the upper left, and the fainter
  // arc at 20 to 60 at the lower right.
  cairo_arc(cr, c, c, r - 7, deg(195), deg(255));
  cairo_set_line_width(cr, 5);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
  cairo_stroke(cr);
  circle(cr, c - r * 0.2, c - r * 0.72, 2.6);
  cairo_fill(cr);
  cairo_arc(cr, c, c, r - 6, deg(20), deg(60));
  cairo_set_line_width(cr, 2.5);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
  cairo_stroke(cr);
}

void drawJam(cairo_t* cr) {
  const double c = kCell / 2;
  auto blob = [=](cairo_t* cc) {
    cairo_new_sub_path(cc);
    const int steps = 120;
    for (int i = 0; i <= steps; ++i) {
      double t = 2 * kPi * i / steps;
      // The waves complete 3 and 5 whole turns around the outline, so its end meets its start
      // without a step.
      double r = 37 + 2.2 * std::sin(3 * t + 0.5) + 1.6 * std::cos(5 * t);
      // Squarer so neighbouring jam cells read as one spread.
      double sx = std::cos(t), sy = std::sin(t);
      // This is 1 along the axes and about 1.19 on the diagonals. Mixed in at 0.45 it pushes the
      // corners out by roughly 8.5 percent and leaves the sides alone.
      double sq = 1.0 / std::pow(std::pow(std::abs(sx), 4) + std::pow(std::abs(sy), 4), 0.25);
      double x = c + r * sx * (0.55 + 0.45 * sq), y = c + r * sy * (0.55 + 0.45 * sq);
      if (i == 0)
        cairo_move_to(cc, x, y);
      else
        cairo_line_to(cc, x, y);
    }
    cairo_close_path(cc);
  };
  Rgb jam = hex(0xB8265E);
  glossyFill(cr, blob, jam, {4, 4, 76, 76}, GlossStyle{2, 0.55, false, 0.35}, [&](cairo_t* c2) {
    // Seeds suspended in the jam.
    const Pt seeds[] = {{24, 50}, {56, 30}, {62, 60}, {36, 66}, {48, 46}};
    for (Pt s : seeds) {
      cairo_save(c2);
      cairo_translate(c2, s.x, s.y);
      // The tilt comes from the seed's own position, so the seeds look scattered but never change
      // between runs.
      cairo_rotate(c2, s.x * 0.1);
      cairo_scale(c2, 2.6, 1.6);
      circle(c2, 0, 0, 1);
      cairo_restore(c2);
      setColor(c2, hex(0xF6C453), 0.8);
      cairo_fill(c2);
    }
  });
  // A glossy streak along the lower right, where the light pools.
  cairo_new_path(cr);
  // An arc is joined by a line to any current point, so the path has to be empty before this call.
  cairo_arc(cr, c, c, 28, deg(10), deg(70));
  cairo_set_line_width(cr, 3);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.3);
  cairo_stroke(cr);
}

// layers must be 1 to 3; thicker ice is more opaque.
void drawIce(cairo_t* cr, int layers) {
  const double alpha[] = {0.38, 0.5, 0.62};
  PathFn slab = [](cairo_t* c) { roundedRect(c, 2, 2, 80, 80, 11); };
  slab(cr);
  fillWith(cr, linear(0, 0, 84, 84,
                      {{0, hex(0xF2FBFF), alpha[layers - 1] + 0.15},
                       {0.5, hex(0xA8DDF7), alpha[layers - 1]},
                       {1, hex(0x5DB4E8), alpha[layers - 1] + 0.1}}));
  // One bevel ring per layer.
  for (int i = 0; i < layers; ++i) {
    // Rings sit 3, 9 and 15 units in, and their corner radius shrinks with them: 10, 8, 6.
    double in = 3 + i * 6;
    roundedRect(cr, in, in, 84 - 2 * in, 84 - 2 * in, 10 - i * 2);
    cairo_set_line_width(cr, i == 0 ? 2.4 : 1.6);
    cairo_set_source_rgba(cr, 1, 1, 1, i == 0 ? 0.9 : 0.6);
    cairo_stroke(cr);
  }
  // Glassy streaks.
  cairo_save(cr);
  slab(cr);
  // Holds the streaks and cracks inside the slab until the matching restore.
  cairo_clip(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, 12, 34);
  cairo_line_to(cr, 34, 12);
  cairo_set_line_width(cr, 6);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
  cairo_stroke(cr);
  cairo_move_to(cr, 14, 46);
  cairo_line_to(cr, 46, 14);
  cairo_set_line_width(cr, 2.5);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.4);
  cairo_stroke(cr);
  // Cracks: the thinner the ice, the more it has cracked.
  int cracks = (3 - layers) * 3;
  // Full ice has no cracks, two layers have 3 and one layer has 6. The seed depends on layers, so
  // each state gets its own pattern.
  if (cracks > 0) {
    crackLines(cr, cracks, 5 + layers);
    cairo_set_line_width(cr, 2.4);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
    // The path is kept for a second stroke: a thin dark line over a wide white one gives each
    // crack bright edges.
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 0.9);
    cairo_set_source_rgba(cr, 0.2, 0.45, 0.65, 0.7);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
  // The outline comes after the clip has ended, because the clip would cut off the outer half of
  // its stroke.
  slab(cr);
  cairo_set_line_width(cr, 1.2);
  cairo_set_source_rgba(cr, 0.25, 0.55, 0.8, 0.6);
  cairo_stroke(cr);
}

void drawIceFloor(cairo_t* cr) {
  roundedRect(cr, 1, 1, 82, 82, 8);
  fillWith(cr, linear(0, 0, 0, 84, {{0, hex(0xE4F6FF)}, {1, hex(0xBFE6FA)}}));
  // A faint snowflake.
  cairo_save(cr);
  cairo_translate(cr, 42, 42);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // Restoring the transform doesn't clear the path, so all six arms gather in one path. A single
  // stroke then keeps the translucent white from building up where they meet at the centre.
  for (int i = 0; i < 6; ++i) {
    cairo_save(cr);
    cairo_rotate(cr, deg(60 * i));
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, 0, -22);
    cairo_move_to(cr, 0, -13);
    cairo_line_to(cr, -6, -19);
    cairo_move_to(cr, 0, -13);
    cairo_line_to(cr, 6, -19);
    cairo_restore(cr);
  }
  cairo_set_line_width(cr, 2.5);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.75);
  cairo_stroke(cr);
  cairo_restore(cr);
  roundedRect(cr, 1.5, 1.5, 81, 81, 8);
  cairo_set_line_width(cr, 1.2);
  cairo_set_source_rgba(cr, 0.45, 0.7, 0.9, 0.6);
  cairo_stroke(cr);
}

void drawBiscuit(cairo_t* cr, int layers) {
  const Rgb dough[] = {hex(0xD9A15B), hex(0xE6B46E), hex(0xF0C783)};
  for (int i = 0; i < layers; ++i) {
    // Each slab is inset 9 more than the one below, at 2, 11 and 20, and shifted up by 1.5 per
    // layer to look stacked.
    double in = 2 + i * 9;
    double r = 10 - i * 2;
    PathFn slab = [=](cairo_t* c) { roundedRect(c, in, in - i * 1.5, 84 - 2 * in, 84 - 2 * in, r); };
    // The bottom slab has nothing beneath it to cast a shadow on.
    if (i > 0) softShadow(cr, slab, 0, 3, 2.5, 0.45);
    Box b{in, in, 84 - 2 * in, 84 - 2 * in};
    glossyFill(cr, slab, dough[i], b, GlossStyle{2.2, i == layers - 1 ? 0.45 : 0.2, false, 0.32});
  }
  // Docking holes on the top slab, the biscuit's signature.
  double in = 2 + (layers - 1) * 9 + 10;
  double span = 84 - 2 * in;
  // The smallest top slab only has room for 2 by 2 holes. With one layer, in = 12 and span = 60
  // put the columns at 22, 42 and 62; with three, in = 30 and span = 24 put them at 36 and 48.
  int n = layers == 3 ? 2 : 3;
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      // py repeats the upward shift of the top slab so that the holes stay centred on it.
      double px = in + span * (x + 0.5) / n, py = in - (layers - 1) * 1.5 + span * (y + 0.5) / n;
      circle(cr, px, py, 2.4);
      setColor(cr, hex(0x8A5424), 0.8);
      cairo_fill(cr);
      circle(cr, px + 0.6, py + 0.9, 1.4);
      cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
      cairo_fill(cr);
    }
}

void drawFrosting(cairo_t* cr, int layers) {
  const Rgb tone[] = {hex(0xFFC7D8), hex(0xFF9DBB), hex(0xEE6F92)};
  // Unlike the biscuit's slabs, the whole tile takes one tone, picked by the layer count, which
  // must be 1 to 3.
  Rgb base = tone[layers - 1];
  PathFn tile = [](cairo_t* c) { roundedRect(c, 1, 1, 82, 82, 9); };
  tile(cr);
  fillWith(cr, linear(0, 0, 0, 84, {{0, lighter(base, 0.25), 0.95}, {1, base, 0.95}}));
  // One ring per layer, at insets 7.5, 14 and 20.5. The outermost is light and the others dark.
  for (int i = 1; i < layers + 1; ++i) {
    double in = 1 + i * 6.5;
    roundedRect(cr, in, in, 84 - 2 * in, 84 - 2 * in, 9 - i);
    cairo_set_line_width(cr, 2);
    setColor(cr, i == 1 ? lighter(base, 0.55) : darker(base, 0.12), 0.8);
    cairo_stroke(cr);
  }
  tile(cr);
  cairo_set_line_width(cr, 1.5);
  setColor(cr, darker(base, 0.25), 0.7);
  cairo_stroke(cr);
  highlight(cr, tile, {0, 0, 84, 84}, 0.3, false);
}

void drawFloorTile(cairo_t* cr) {
  const Rgb light = palette::cream, shade = hex(0xF9EBD3);
  cairo_rectangle(cr, 0, 0, 84, 84);
  setColor(cr, shade);
  cairo_fill(cr);
  // A faint checker inside each tile, so a whole board reads as fine cloth.
  for (int q = 0; q < 4; ++q) {
    // q counts the quarters row by row, so skipping 1 and 2 leaves the top left and bottom right
    // ones light.
    if (q == 1 || q == 2) continue;
    cairo_rectangle(cr, (q % 2) * 42, (q / 2) * 42, 42, 42);
  }
  setColor(cr, light);
  cairo_fill(cr);
  // The half-unit inset centres the line within a pixel at scale 1, which keeps it crisp.
  cairo_rectangle(cr, 0.5, 0.5, 83, 83);
  cairo_set_line_width(cr, 1);
  setColor(cr, hex(0xE9D3AE), 0.9);
  cairo_stroke(cr);
}

void drawBar(cairo_t* cr, double w, double h, bool cracked) {
  const Rgb wood = hex(0xC48A4A);
  // A corner radius of half the height rounds the ends completely.
  PathFn rod = [=](cairo_t* c) { roundedRect(c, 1, 1, w - 2, h - 2, (h - 2) / 2); };
  cairo_save(cr);
  rod(cr);
  fillWith(cr, linear(0, 1, 0, h - 1, {{0, lighter(wood, 0.35)}, {0.35, wood}, {1, darker(wood, 0.4)}}));
  rod(cr);
  // Grain, bands and crack all run past the rod's outline and rely on this clip. It is lifted
  // before the final outline, which would otherwise lose its outer half.
  cairo_clip(cr);
  // Grain.
  Random rnd(3);
  for (int i = 0; i < 4; ++i) {
    double y = h * (0.25 + 0.17 * i);
    cairo_move_to(cr, 0, y);
    for (double x = 0; x <= w; x += w / 6) cairo_line_to(cr, x, y + rnd.range(-1.0, 1.0));
  }
  setColor(cr, darker(wood, 0.35), 0.45);
  cairo_set_line_width(cr, 0.9);
  cairo_stroke(cr);
  // Brass bands at both ends.
  for (double x : {7.0, w - 12.0}) {
    // The bands mirror each other: at w = 80 they cover 7 to 12 and 68 to 73.
    cairo_rectangle(cr, x, 0, 5, h);
    fillWith(cr, linear(0, 0, 0, h, {{0, hex(0xFFE8A0)}, {0.5, hex(0xE0A93A)}, {1, hex(0x8A5E12)}}));
  }
  if (cracked) {
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    double x = w * 0.5;
    // The zigzag scales with the height but keeps fixed offsets in x, so bars of any length crack
    // alike across their middle.
    cairo_move_to(cr, x - 2, 0);
    cairo_line_to(cr, x + 3, h * 0.3);
    cairo_line_to(cr, x - 3, h * 0.55);
    cairo_line_to(cr, x + 2, h * 0.8);
    cairo_line_to(cr, x - 1, h);
    cairo_set_line_width(cr, 3);
    setColor(cr, hex(0x3A1E0A));
    cairo_stroke(cr);
    cairo_move_to(cr, x + 3, h * 0.3);
    cairo_line_to(cr, x + 10, h * 0.18);
    cairo_move_to(cr, x - 3, h * 0.55);
    cairo_line_to(cr, x - 11, h * 0.65);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
  highlight(cr, rod, {0, 0, w, h * 1.4}, 0.45, false);
  rod(cr);
  cairo_set_line_width(cr, 1.4);
  setColor(cr, darker(wood, 0.55), 0.9);
  cairo_stroke(cr);
}

void drawBarIcon(cairo_t* cr) {
  cairo_save(cr);
  cairo_translate(cr, 42, 42);
  cairo_rotate(cr, deg(-35));
  // Transforms apply to the drawing in reverse order: the 80 by 20 bar is first centred on the
  // origin, then turned, then moved to the middle of the cell.
  cairo_translate(cr, -40, -10);
  softShadow(
      cr, [](cairo_t* c) { roundedRect(c, 0, 0, 80, 20, 10); }, 1.5, 3, 2.5, 0.35);
  drawBar(cr, 80, 20, false);
  cairo_restore(cr);
}

void drawCakeBox(cairo_t* cr, double w, double h) {
  const Rgb box = hex(0xFF8FB1);
  double top = h * 0.3;
  // The open mouth behind the front face.
  cairo_save(cr);
  cairo_translate(cr, w / 2, top);
  // The mouth is an ellipse around y = top that stays 2 units below the upper edge: with h = 100
  // it spans y 2 to 58.
  cairo_scale(cr, w / 2 - 4, top - 2);
  circle(cr, 0, 0, 1);
  cairo_restore(cr);
  fillWith(cr, linear(0, 2, 0, top * 2, {{0, hex(0x7A2E45)}, {1, hex(0xB34A6A)}}));
  PathFn front = [=](cairo_t* c) {
    cairo_move_to(c, 4, top);
    cairo_curve_to(c, 4, top * 1.9, w - 4, top * 1.9, w - 4, top);
    cairo_line_to(c, w - 9, h - 6);
    cairo_curve_to(c, w - 12, h - 1, 12, h - 1, 9, h - 6);
    cairo_close_path(c);
  };
  glossyFill(cr, front, box, {4, top, w - 8, h - top}, GlossStyle{2, 0.4, false, 0.3}, [&](cairo_t* c) {
    cairo_rectangle(c, w / 2 - 5, 0, 10, h);
    setColor(c, palette::cream, 0.95);
    cairo_fill(c);
  });
  // Rim of the mouth.
  cairo_save(cr);
  // The mouth's ellipse is traced again after the front face, which has covered part of it, so
  // that the rim shows as a full ring.
  cairo_translate(cr, w / 2, top);
  cairo_scale(cr, w / 2 - 4, top - 2);
  circle(cr, 0, 0, 1);
  cairo_restore(cr);
  cairo_set_line_width(cr, 2.5);
  setColor(cr, lighter(box, 0.5));
  cairo_stroke(cr);
}

void drawLightningBolt(cairo_t* cr) {
  PathFn bolt = [](cairo_t* c) {
    roundedPolygon(c, {{50, 6}, {20, 46}, {38, 46}, {30, 78}, {64, 34}, {45, 34}, {56, 6}}, 2.5);
  };
  glow(cr, bolt, hex(0xFFF2A0), 5, 0.9);
  softShadow(cr, bolt, 1.5, 3, 2, 0.35);
  // The box is the exact extent of the bolt's points, x 20 to 64 and y 6 to 78, and has to follow
  // them if they move.
  glossyFill(cr, bolt, hex(0xFFC93C), {20, 6, 44, 72}, GlossStyle{2, 0.8, true, 0.3});
}

void drawSpecialPair(cairo_t* cr, bool withBomb, bool simple) {
  auto piece = [&](double x, double y, CandyLook look) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // At this scale an 84-unit cell shrinks to about 54, so the second piece, offset by 29, ends
    // just inside the cell and overlaps the first.
    cairo_scale(cr, 0.64, 0.64);
    drawCandy(cr, look);
    cairo_restore(cr);
  };
  piece(-1, 0, {5, Special::Row, false, simple});
  piece(29, 29, {withBomb ? 2 : 1, withBomb ? Special::Bomb : Special::Column, false, simple});
  // Painted last so the star sits on top, where the two pieces overlap.
  sparkleStar(cr, 44, 42, simple ? 9 : 11, 1);
}

void drawOutlineStrip(cairo_t* cr, double length) {
  // t runs from the board edge (x = 9) outwards (x = 0).
  cairo_rectangle(cr, 0, 0, 9, length);
  fillWith(cr, rimPattern(cairo_pattern_create_linear(9, 0, 0, 0)));
}

void drawOuterCorner(cairo_t* cr) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, 18, 18, 18, kPi, 1.5 * kPi);
  // Returning along the inner radius in the opposite direction makes the closed path a quarter
  // ring. Its ends are 9 wide, the same as the straight strip.
  cairo_arc_negative(cr, 18, 18, 9, 1.5 * kPi, kPi);
  cairo_close_path(cr);
  // Starting the gradient at radius 9 puts t = 0 on the board side, in line with the strip's
  // colours.
  fillWith(cr, rimPattern(cairo_pattern_create_radial(18, 18, 9, 18, 18, 18)));
}

void drawInnerCorner(cairo_t* cr) {
  // Mitred join: t is the distance to the nearer board edge.
  cairo_move_to(cr, 0, 0);
  cairo_line_to(cr, 9, 9);
  cairo_line_to(cr, 0, 9);
  cairo_close_path(cr);
  // Here x is never larger than y, so the gradient along x measures the nearer edge; the other
  // triangle uses y. Both agree on the diagonal, so no seam shows in the colour: (3, 6) and (6, 3)
  // both give t = 1/3.
  fillWith(cr, rimPattern(cairo_pattern_create_linear(0, 0, 9, 0)));
  cairo_move_to(cr, 0, 0);
  cairo_line_to(cr, 9, 0);
  cairo_line_to(cr, 9, 9);
  cairo_close_path(cr);
  fillWith(cr, rimPattern(cairo_pattern_create_linear(0, 0, 0, 9)));
}

}  // namespace artgen
