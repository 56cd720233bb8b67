/*
 * Paints item icons and the parts of a prize wheel as cairo vector art. Most pictures are laid out
 * in fixed design units inside fitted, which maps them to the requested box; the round ones work
 * out their radii from size instead. A shape is usually a path function handed first to softShadow
 * and then to glossyFill, so both follow the same outline. Nothing sorts the layers: later calls
 * cover earlier ones, so the order of calls is the stacking order. drawPrizeWheel and drawStarJar
 * build on the other icons by moving the origin and calling them.
 */
#include "Icons.h"

#include <cmath>

#include "Candies.h"
#include "Palette.h"
#include "Widgets.h"

namespace artgen {

namespace {

// Draws a curved cord from (x0, y0) to a glowing spark at (x1, y1). The factor s scales the
// widths, the glow and the star but not the end points, which the caller gives in its own units.
void fuseAndSpark(cairo_t* cr, double x0, double y0, double x1, double y1, double s) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, x0, y0);
  cairo_curve_to(cr, x0 + (x1 - x0) * 0.2, y1, x1 - (x1 - x0) * 0.4, y1 + (y0 - y1) * 0.3, x1, y1);
  cairo_set_line_width(cr, 5 * s);
  setColor(cr, hex(0x5B3A20));
  // Keeping the path lets the thinner light stroke run over the dark one; at s = 1, 5 against 2.2
  // leaves a dark edge of 1.4 on each side.
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 2.2 * s);
  setColor(cr, hex(0xD6B07A));
  cairo_stroke(cr);
  glow(
      cr, [=](cairo_t* c) { circle(c, x1, y1, 8 * s); }, hex(0xFFB020), 5 * s, 0.9);
  sparkleStar(cr, x1, y1, 11 * s, 1);
}

}  // namespace

// Centres the gem on (cx, cy) across its width only: with size 100 it reaches 50 to each side, 31
// up and 42.5 down. The facets are translucent white or dark overlays on the body, so they work
// with whatever colour is passed.
void drawGem(cairo_t* cr, double cx, double cy, double size, Rgb color) {
  double s = size / 2;
  std::vector<Pt> outline{{cx - s * 0.55, cy - s * 0.62},
                          {cx + s * 0.55, cy - s * 0.62},
                          {cx + s, cy - s * 0.15},
                          {cx, cy + s * 0.85},
                          {cx - s, cy - s * 0.15}};
  PathFn path = [=](cairo_t* c) { roundedPolygon(c, outline, s * 0.08); };
  softShadow(cr, path, s * 0.04, s * 0.1, s * 0.08 + 0.5, 0.35);
  glossyFill(cr, path, color, {cx - s, cy - s * 0.62, 2 * s, s * 1.47},
             GlossStyle{std::max(1.0, s * 0.06), 0.7, false, 0.35}, [&](cairo_t* c) {
               // Crown and pavilion facets.
               auto facet = [&](std::vector<Pt> pts, double a, bool light) {
                 cairo_move_to(c, pts[0].x, pts[0].y);
                 for (size_t i = 1; i < pts.size(); ++i) cairo_line_to(c, pts[i].x, pts[i].y);
                 cairo_close_path(c);
                 cairo_set_source_rgba(c, light ? 1 : 0, light ? 1 : 0, light ? 1 : 0.2, a);
                 cairo_fill(c);
               };
               Pt tl{cx - s * 0.55, cy - s * 0.62}, tr{cx + s * 0.55, cy - s * 0.62}, l{cx - s, cy - s * 0.15},
                   r{cx + s, cy - s * 0.15}, b{cx, cy + s * 0.85};
               // The inner corners lie on the same level as the side corners l and r; each facet
               // shares its edges with its neighbours, so moving one of these points reshapes
               // several facets together.
               Pt m1{cx - s * 0.3, cy - s * 0.15}, m2{cx + s * 0.3, cy - s * 0.15};
               facet({tl, tr, m2, m1}, 0.35, true);
               facet({tl, m1, l}, 0.15, true);
               facet({tr, r, m2}, 0.12, false);
               facet({l, m1, b}, 0.1, true);
               facet({m1, m2, b}, 0.05, false);
               facet({m2, r, b}, 0.22, false);
             });
}

// The tier runs from 1 to 4, and tier - 1 picks the row in both piles and counts.
void drawGemPile(cairo_t* cr, double w, double h, int tier) {
  fitted(cr, w, h, 128, 128, [&](cairo_t* c) {
    struct G {
      double x, y, s;
      uint32_t col;
    };
    // Rows are listed from the bottom of the pile upwards, because each gem is drawn over the ones
    // before it.
    static const G piles[4][11] = {
        {{64, 68, 70, 0x35D0E8}},
        {{44, 78, 50, 0xFF6FA8}, {84, 78, 50, 0x35D0E8}, {64, 52, 54, 0x35D0E8}},
        {{30, 90, 40, 0x35D0E8},
         {64, 94, 42, 0xFF6FA8},
         {98, 90, 40, 0x8E7CFF},
         {46, 64, 44, 0x8E7CFF},
         {82, 64, 44, 0x35D0E8},
         {64, 38, 46, 0x35D0E8}},
        {{20, 100, 34, 0x8E7CFF},
         {48, 104, 36, 0x35D0E8},
         {80, 104, 36, 0xFF6FA8},
         {108, 100, 34, 0x35D0E8},
         {34, 78, 38, 0x35D0E8},
         {64, 80, 40, 0x8E7CFF},
         {94, 78, 38, 0x35D0E8},
         {48, 54, 40, 0xFF6FA8},
         {80, 54, 40, 0x35D0E8},
         {64, 30, 42, 0x35D0E8}},
    };
    // Shorter rows of piles are padded with zeros up to 11 entries, so these counts tell where the
    // real gems end. Change them together with the rows.
    const int counts[] = {1, 3, 6, 10};
    if (tier >= 3) {
      // A soft mound of glitter under the bigger piles.
      cairo_save(c);
      cairo_translate(c, 64, 108);
      cairo_scale(c, 56, 14);
      circle(c, 0, 0, 1);
      cairo_restore(c);
      // Cairo keeps the path through the restore, so the flattened ellipse is still there to fill,
      // while the gradient is measured in the pile's units: centre (64, 108), radius 56.
      fillWith(c, radial(64, 108, 0, 56, {{0, hex(0xBFF4FF), 0.8}, {1, hex(0xBFF4FF), 0.0}}));
    }
    for (int i = 0; i < counts[tier - 1]; ++i) {
      const G& g = piles[tier - 1][i];
      drawGem(c, g.x, g.y, g.s, hex(g.col));
    }
    sparkleStar(c, 100, 26, 10, 1);
    if (tier > 1) sparkleStar(c, 24, 44, 7, 0.9);
  });
}

void drawHeart(cairo_t* cr, double w, double h, Rgb color) {
  fitted(cr, w, h, 100, 90, [&](cairo_t* c) {
    PathFn heart = [](cairo_t* cc) { heartPath(cc, 50, 46, 86); };
    softShadow(c, heart, 1.5, 3.5, 3, 0.35);
    glossyFill(c, heart, color, {7, 6, 86, 80}, GlossStyle{3, 0.8, true, 0.35});
  });
}

void drawStar(cairo_t* cr, double w, double h, bool lit) {
  fitted(cr, w, h, 100, 100, [&](cairo_t* c) {
    // The centre is at 54, not 50, because a five-pointed star reaches further up than down: the
    // top tip is 47 above it at y = 7, the lower tips only about 38 below it at y = 92.
    PathFn star = [](cairo_t* cc) { roundedPolygon(cc, starPoints(50, 54, 47, 23, 5, 0), 7); };
    if (lit) glow(c, star, hex(0xFFF0A0), 5, 0.8);
    softShadow(c, star, 1.5, 3.5, 3, 0.35);
    glossyFill(c, star, lit ? palette::gold : hex(0xB9AFC4), {3, 7, 94, 90}, GlossStyle{3, 0.75, lit, 0.35});
  });
}

void drawMark(cairo_t* cr, double w, double h, bool good) {
  fitted(cr, w, h, 60, 60, [&](cairo_t* c) {
    PathFn disc = [](cairo_t* cc) { circle(cc, 30, 29, 26); };
    softShadow(c, disc, 1, 2.5, 2, 0.35);
    glossyFill(c, disc, good ? palette::goGreen : palette::stopRed, {4, 3, 52, 52}, GlossStyle{2, 0.6, false, 0.3});
    drawGlyph(c, good ? Glyph::Check : Glyph::Close, 30, 29, 34);
  });
}

void drawHand(cairo_t* cr, double w, double h) {
  fitted(cr, w, h, 100, 120, [&](cairo_t* c) {
    // A white glove pointing up with the index finger.
    PathFn glove = [](cairo_t* cc) {
      // Runs from the index fingertip down its right side, over three folded fingers, along the
      // wrist and back up around the thumb; closing the path draws the finger's left side.
      cairo_new_sub_path(cc);
      cairo_move_to(cc, 38, 14);
      cairo_curve_to(cc, 38, 4, 54, 4, 54, 14);
      cairo_line_to(cc, 54, 50);
      cairo_curve_to(cc, 56, 42, 70, 42, 70, 52);
      cairo_curve_to(cc, 72, 46, 84, 48, 84, 58);
      cairo_curve_to(cc, 86, 54, 96, 56, 95, 66);
      cairo_line_to(cc, 92, 92);
      cairo_curve_to(cc, 90, 106, 78, 112, 64, 112);
      cairo_line_to(cc, 50, 112);
      cairo_curve_to(cc, 36, 112, 28, 104, 22, 92);
      cairo_line_to(cc, 10, 70);
      cairo_curve_to(cc, 6, 62, 16, 54, 24, 62);
      cairo_line_to(cc, 38, 76);
      cairo_close_path(cc);
    };
    softShadow(c, glove, 2, 4, 3, 0.4);
    glossyFill(c, glove, hex(0xFFFFFF), {8, 4, 88, 108}, GlossStyle{3, 0.3, false, 0.12});
    // Lays the outline down again as a fresh path, so that a darker contour can be stroked over
    // the finished fill.
    glove(c);
    cairo_set_line_width(c, 3.5);
    cairo_set_line_join(c, CAIRO_LINE_JOIN_ROUND);
    setColor(c, hex(0x5A4A6A));
    cairo_stroke(c);
    cairo_set_line_width(c, 2.5);
    cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
    // The creases start near the notches of the outline at x = 54, 70 and 84. Comparing a double
    // with == works here because x is copied from the same literal.
    for (double x : {54.0, 70.0, 84.0}) {
      cairo_move_to(c, x, x == 54.0 ? 50 : 60);
      cairo_line_to(c, x, 72);
    }
    cairo_stroke(c);
    roundedRect(c, 34, 100, 56, 14, 6);
    setColor(c, hex(0xE85D75));
    cairo_fill(c);
  });
}

void drawHammer(cairo_t* cr, double w, double h) {
  fitted(cr, w, h, 100, 100, [&](cairo_t* c) {
    // Puts the origin in the middle of the icon, so the hammer can be laid out upright around (0,
    // 0) and tilted 35 degrees anticlockwise as one piece.
    cairo_save(c);
    cairo_translate(c, 50, 50);
    cairo_rotate(c, deg(-35));
    PathFn handle = [](cairo_t* cc) { roundedRect(cc, -7, -10, 14, 56, 7); };
    softShadow(c, handle, 2, 3, 2.5, 0.35);
    glossyFill(c, handle, hex(0xC48A4A), {-7, -10, 14, 56}, GlossStyle{2, 0.4, false, 0.35});
    // The head ends at y = -6 and the handle starts at -10; drawing the head second hides that
    // overlap of 4.
    PathFn head = [](cairo_t* cc) { roundedRect(cc, -36, -36, 72, 30, 12); };
    softShadow(c, head, 2, 3, 2.5, 0.35);
    glossyFill(c, head, hex(0xE8454F), {-36, -36, 72, 30}, GlossStyle{2.5, 0.8, true, 0.35}, [](cairo_t* cc) {
      for (double x : {-28.0, 22.0}) {
        cairo_rectangle(cc, x, -40, 6, 40);
        fillWith(cc, linear(0, -36, 0, -6, {{0, hex(0xFFF1B0)}, {1, hex(0xD89A2A)}}));
      }
    });
    cairo_restore(c);
    sparkleStar(c, 82, 20, 9, 1);
  });
}

void drawLineProp(cairo_t* cr, double w, double h, bool horizontal) {
  fitted(cr, w, h, 100, 100, [&](cairo_t* c) {
    cairo_save(c);
    // Turns the arrow a quarter turn about the centre of the box. The sparkle comes after the
    // restore, so it stays in the upper right corner for both directions.
    if (!horizontal) {
      cairo_translate(c, 50, 50);
      cairo_rotate(c, kPi / 2);
      cairo_translate(c, -50, -50);
    }
    // A double-headed lightning arrow across the icon.
    PathFn bolt = [](cairo_t* cc) {
      // The last seven points are the first seven turned half way round (50, 50): (40, 32) becomes
      // (60, 68). Edit them in pairs to keep both arrowheads alike.
      roundedPolygon(cc,
                     {{4, 50},
                      {24, 30},
                      {24, 42},
                      {46, 42},
                      {40, 32},
                      {76, 42},
                      {76, 30},
                      {96, 50},
                      {76, 70},
                      {76, 58},
                      {54, 58},
                      {60, 68},
                      {24, 58},
                      {24, 70}},
                     2.5);
    };
    glow(c, bolt, hex(0xFFF2A0), 5, 0.9);
    softShadow(c, bolt, 1.5, 3, 2.5, 0.35);
    glossyFill(c, bolt, hex(0xFFC93C), {4, 30, 92, 40}, GlossStyle{2, 0.8, false, 0.3});
    cairo_restore(c);
    sparkleStar(c, 80, 20, 8, 1);
  });
}

void drawBombProp(cairo_t* cr, double w, double h) {
  fitted(cr, w, h, 100, 100, [&](cairo_t* c) {
    PathFn ball = [](cairo_t* cc) { circle(cc, 46, 58, 36); };
    softShadow(c, ball, 2, 4, 3, 0.4);
    PathFn cap = [](cairo_t* cc) { roundedRect(cc, 52, 16, 22, 18, 4); };
    // The cap is tilted about its own centre, 52 + 11 = 63 and 16 + 9 = 25, and drawn before the
    // ball so that the ball covers its foot.
    cairo_save(c);
    cairo_translate(c, 63, 25);
    cairo_rotate(c, deg(40));
    cairo_translate(c, -63, -25);
    glossyFill(c, cap, hex(0x8E8AA0), {52, 16, 22, 18}, GlossStyle{1.5, 0.5, false, 0.3});
    cairo_restore(c);
    glossyFill(c, ball, hex(0x3A3F6B), {10, 22, 72, 72}, GlossStyle{3, 0.7, true, 0.5});
    fuseAndSpark(c, 68, 22, 86, 10, 1.0);
  });
}

void drawColourProp(cairo_t* cr, double w, double h) {
  fitted(cr, w, h, 100, 100, [&](cairo_t* c) {
    cairo_save(c);
    // drawColourCandy takes no position or size, so shifting the origin is what places the candy
    // in the icon.
    cairo_translate(c, 8, 10);
    drawColourCandy(c, false);
    cairo_restore(c);
    sparkleStar(c, 82, 18, 10, 1);
    sparkleStar(c, 16, 80, 7, 0.9);
  });
}

void drawGiftBox(cairo_t* cr, double w, double h) {
  fitted(cr, w, h, 220, 200, [&](cairo_t* c) {
    const Rgb box = hex(0x3C8CF0), ribbon = hex(0xFFC93C);
    PathFn body = [](cairo_t* cc) { roundedRect(cc, 30, 84, 160, 106, 12); };
    PathFn lid = [](cairo_t* cc) { roundedRect(cc, 18, 56, 184, 40, 12); };
    softShadow(c, body, 0, 6, 6, 0.35);
    // Shared by box and lid so that the ribbon lines up across both. It spans the full 200 units
    // of height and counts on glossyFill to keep it inside the shape being filled.
    auto band = [&](cairo_t* cc) {
      cairo_rectangle(cc, 96, 0, 28, 200);
      fillWith(cc, linear(96, 0, 124, 0, {{0, lighter(ribbon, 0.3)}, {1, darker(ribbon, 0.15)}}));
    };
    glossyFill(c, body, box, {30, 84, 160, 106}, GlossStyle{3, 0.35, false, 0.35}, band);
    softShadow(c, lid, 0, 4, 4, 0.35);
    glossyFill(c, lid, lighter(box, 0.1), {18, 56, 184, 40}, GlossStyle{3, 0.6, false, 0.3}, band);
    // Bow loops.
    for (int side = -1; side <= 1; side += 2) {
      PathFn loop = [=](cairo_t* cc) {
        cairo_move_to(cc, 110, 56);
        cairo_curve_to(cc, 110 + side * 20, 10, 110 + side * 70, 14, 110 + side * 56, 48);
        cairo_curve_to(cc, 110 + side * 48, 60, 110 + side * 20, 60, 110, 56);
        cairo_close_path(cc);
      };
      // The box needs its left edge, which is the outer end for the left loop: side = -1 gives 110
      // - 70 = 40, side = 1 gives 110. The 110.0 makes the sum a double, as braces reject a
      // narrowing from a computed int.
      glossyFill(c, loop, ribbon, {110.0 + std::min(0, side * 70), 12, 70, 48}, GlossStyle{2.5, 0.6, false, 0.3});
    }
    PathFn knot = [](cairo_t* cc) { roundedRect(cc, 96, 40, 28, 24, 8); };
    glossyFill(c, knot, ribbon, {96, 40, 28, 24}, GlossStyle{2, 0.6, false, 0.3});
    sparkleStar(c, 196, 40, 12, 1);
    sparkleStar(c, 22, 120, 8, 0.9);
  });
}

void drawBow(cairo_t* cr, double w, double h) {
  fitted(cr, w, h, 200, 110, [&](cairo_t* c) {
    const Rgb ribbon = palette::berryPink;
    // Each side draws its tail before its loop, and the knot comes after both sides to cover the
    // point where they meet.
    for (int side = -1; side <= 1; side += 2) {
      PathFn tail = [=](cairo_t* cc) {
        roundedPolygon(
            cc, {{100.0 + side * 6, 58}, {100.0 + side * 40, 104}, {100.0 + side * 54, 88}, {100.0 + side * 22, 52}},
            4);
      };
      // The tail's x runs from 6 to 54 units off the centre, so min picks the outer edge on the
      // left, 100 - 54 = 46, and the inner one on the right, 106; the width is 48 either way.
      glossyFill(c, tail, darker(ribbon, 0.1), {100 + std::min(side * 6.0, side * 54.0), 52, 48, 52},
                 GlossStyle{2, 0.3, false, 0.3});
      PathFn loop = [=](cairo_t* cc) {
        cairo_move_to(cc, 100, 52);
        cairo_curve_to(cc, 100 + side * 30, 0, 100 + side * 98, 8, 100 + side * 90, 50);
        cairo_curve_to(cc, 100 + side * 84, 80, 100 + side * 34, 80, 100, 52);
        cairo_close_path(cc);
      };
      glossyFill(c, loop, ribbon, {100.0 + std::min(0, side * 98), 8, 98, 72}, GlossStyle{2.5, 0.6, false, 0.3},
                 [=](cairo_t* cc) {
                   cairo_move_to(cc, 100 + side * 14, 50);
                   cairo_curve_to(cc, 100 + side * 40, 30, 100 + side * 60, 30, 100 + side * 78, 44);
                   cairo_set_line_width(cc, 3);
                   setColor(cc, darker(ribbon, 0.3), 0.5);
                   cairo_stroke(cc);
                 });
    }
    PathFn knot = [](cairo_t* cc) { roundedRect(cc, 84, 34, 32, 36, 12); };
    glossyFill(c, knot, lighter(ribbon, 0.1), {84, 34, 32, 36}, GlossStyle{2, 0.7, false, 0.3});
  });
}

void drawCloud(cairo_t* cr, double w, double h) {
  fitted(cr, w, h, 300, 150, [&](cairo_t* c) {
    PathFn puff = [](cairo_t* cc) {
      circle(cc, 80, 92, 44);
      circle(cc, 140, 70, 58);
      circle(cc, 208, 84, 48);
      circle(cc, 250, 106, 32);
      circle(cc, 44, 110, 28);
      roundedRect(cc, 44, 90, 220, 48, 24);
    };
    softShadow(c, puff, 0, 6, 8, 0.18, hex(0x5A7FB0));
    // The puffs overlap. The winding rule fills their union, where the even-odd rule would cut
    // holes into the overlaps.
    cairo_set_fill_rule(c, CAIRO_FILL_RULE_WINDING);
    puff(c);
    fillWith(c, linear(0, 12, 0, 140, {{0, {1, 1, 1}}, {0.7, hex(0xF4F8FF)}, {1, hex(0xD6E4F5)}}));
  });
}

// Paints eight 45 degree sectors, then icons and amounts, then the rim and the hub, which hide the
// sectors' outer ends and the point where they meet. The colours, the icon cases and the amounts
// are all indexed by sector, so a prize that moves must move in each of them.
void drawPrizeWheel(cairo_t* cr, double size) {
  const double c = size / 2, r = size / 2 - 4;
  const uint32_t colors[] = {0xFF8FB1, 0xFFF1C9, 0x7CC4FF, 0xFFF1C9, 0xFFD23F, 0xFFF1C9, 0x9BE38E, 0xFFF1C9};
  softShadow(
      cr, [=](cairo_t* cc) { circle(cc, c, c, r); }, 0, 5, 6, 0.4);
  for (int s = 0; s < 8; ++s) {
    // Sector s spans 45s..45s+45 degrees anticlockwise from the top, so a
    // clockwise turn of the sprite by that much brings it under the pointer.
    double a0 = deg(-90 - 45.0 * (s + 1)), a1 = deg(-90 - 45.0 * s);
    cairo_move_to(cr, c, c);
    cairo_arc(cr, c, c, r, a0, a1);
    cairo_close_path(cr);
    Rgb col = hex(colors[s]);
    // The last argument keeps the path, which the border stroke below needs.
    fillWith(cr, radial(c, c, r * 0.2, r, {{0, lighter(col, 0.35)}, {1, col}}), true);
    cairo_set_line_width(cr, 3);
    setColor(cr, darker(col, 0.3), 0.6);
    cairo_stroke(cr);
  }
  // Prize icons, matching the prize table sector by sector.
  for (int s = 0; s < 8; ++s) {
    double mid = deg(-90 - 45.0 * s - 22.5);
    double ix = c + std::cos(mid) * r * 0.64, iy = c + std::sin(mid) * r * 0.64;
    double isz = size * 0.17;
    cairo_save(cr);
    cairo_translate(cr, ix, iy);
    // Turns the icon so that its top points to the rim: sector 0 has mid = -112.5, which leaves a
    // tilt of -22.5 degrees, and it stands upright once the wheel has turned 22.5 degrees
    // clockwise.
    cairo_rotate(cr, mid + kPi / 2);
    // The icons draw from their top left corner, so half a side is taken off to centre them on
    // (ix, iy).
    cairo_translate(cr, -isz / 2, -isz / 2);
    switch (s) {
      case 0: drawLineProp(cr, isz, isz, false); break;
      case 1: drawGemPile(cr, isz, isz, 3); break;
      case 2: drawGemPile(cr, isz, isz, 1); break;
      case 3: drawLineProp(cr, isz, isz, true); break;
      case 4: drawGemPile(cr, isz, isz, 2); break;
      case 5: drawColourProp(cr, isz, isz); break;
      case 6: drawBombProp(cr, isz, isz); break;
      default: drawHammer(cr, isz, isz); break;
    }
    cairo_restore(cr);
    const char* amount[] = {"x1", "x100", "x5", "x1", "x10", "x1", "x1", "x1"};
    // With size 500, r is 246: the amount sits about 212 from the centre, beyond the 85 wide icon
    // centred at about 157.
    double tx = c + std::cos(mid) * r * 0.86, ty = c + std::sin(mid) * r * 0.86;
    cairo_save(cr);
    cairo_translate(cr, tx, ty);
    cairo_rotate(cr, mid + kPi / 2);
    TextStyle t = goldTitle(size * 0.05);
    t.shadow = 0;
    outlinedText(cr, amount[s], 0, 0, t);
    cairo_restore(cr);
  }
  circle(cr, c, c, r);
  cairo_set_line_width(cr, 5);
  setColor(cr, hex(0xC98A2A));
  cairo_stroke(cr);
  PathFn hub = [=](cairo_t* cc) { circle(cc, c, c, size * 0.08); };
  softShadow(cr, hub, 0, 3, 3, 0.4);
  glossyFill(cr, hub, palette::gold, {c - size * 0.08, c - size * 0.08, size * 0.16, size * 0.16});
}

void drawWheelFrame(cairo_t* cr, double size) {
  const double c = size / 2, outer = size / 2 - 8, inner = outer - size * 0.07;
  // The inner circle runs against the outer one, so the winding rule leaves the middle open. The
  // new sub-path prevents a line from joining the two circles.
  PathFn ring = [=](cairo_t* cc) {
    circle(cc, c, c, outer);
    cairo_new_sub_path(cc);
    cairo_arc_negative(cc, c, c, inner, 0, -2 * kPi);
    cairo_close_path(cc);
  };
  softShadow(cr, ring, 0, 5, 6, 0.45);
  glossyFill(cr, ring, palette::berryPink, {c - outer, c - outer, 2 * outer, 2 * outer},
             GlossStyle{3, 0.45, false, 0.3});
  // Sixteen bulb sockets; the lights themselves are separate sprites.
  for (int i = 0; i < 16; ++i) {
    // Sockets start at the top and go clockwise in steps of 22.5 degrees, halfway across the band:
    // with size 500 the band runs from 207 to 242 and the sockets lie at 224.5.
    double a = deg(-90 + 22.5 * i), rr = (outer + inner) / 2;
    double x = c + std::cos(a) * rr, y = c + std::sin(a) * rr;
    PathFn bulb = [=](cairo_t* cc) { circle(cc, x, y, size * 0.018); };
    glossyFill(cr, bulb, hex(0xFFF1C9), {x - size * 0.018, y - size * 0.018, size * 0.036, size * 0.036},
               GlossStyle{1.2, 0.8, false, 0.25});
  }
  circle(cr, c, c, inner);
  cairo_set_line_width(cr, 4);
  setColor(cr, hex(0xFFE08A));
  cairo_stroke(cr);
}

void drawWheelPointer(cairo_t* cr, double w, double h) {
  fitted(cr, w, h, 90, 110, [&](cairo_t* c) {
    PathFn pointer = [](cairo_t* cc) {
      cairo_new_sub_path(cc);
      // The end angle is below the start, so cairo_arc adds a full turn and sweeps 240 degrees
      // over the top, from 150 to 390. The straight sides then run from its ends at y = 52 to the
      // tip at (45, 104).
      cairo_arc(cc, 45, 36, 32, deg(150), deg(30));
      cairo_line_to(cc, 45, 104);
      cairo_close_path(cc);
    };
    softShadow(c, pointer, 1.5, 4, 3, 0.4);
    glossyFill(c, pointer, palette::stopRed, {13, 4, 64, 100}, GlossStyle{3, 0.7, true, 0.35});
    PathFn stud = [](cairo_t* cc) { circle(cc, 45, 36, 12); };
    glossyFill(c, stud, palette::gold, {33, 24, 24, 24}, GlossStyle{1.5, 0.8, false, 0.3});
  });
}

// Makes two matching pictures: with fill only the coloured ring, without it the empty jar with
// groove, rims, disc and star. Both take the ring from the same radii, so the fill lies exactly on
// the groove when the two are drawn at equal size.
void drawStarJar(cairo_t* cr, double size, bool fill) {
  const double c = size / 2, outer = size / 2 - 4, inner = outer - size * 0.14;
  PathFn ring = [=](cairo_t* cc) {
    circle(cc, c, c, outer);
    cairo_new_sub_path(cc);
    cairo_arc_negative(cc, c, c, inner, 0, -2 * kPi);
    cairo_close_path(cc);
  };
  if (fill) {
    // The star meter's fill: revealed clockwise by the radial display.
    ring(cr);
    // The gradient starts at the inner radius, not at the centre, so its three stops spread over
    // the band alone: with size 200, from 68 to 96.
    fillWith(cr, radial(c, c, inner, outer, {{0, hex(0xFFB21C)}, {0.5, hex(0xFFE27A)}, {1, hex(0xF08A1C)}}));
    return;
  }
  softShadow(cr, ring, 0, 3, 3, 0.35);
  ring(cr);
  setColor(cr, hex(0x5A2E1A), 0.55);
  cairo_fill(cr);
  circle(cr, c, c, outer);
  cairo_set_line_width(cr, 3);
  setColor(cr, palette::cream);
  cairo_stroke(cr);
  circle(cr, c, c, inner);
  cairo_set_line_width(cr, 2);
  setColor(cr, palette::cream, 0.8);
  cairo_stroke(cr);
  PathFn disc = [=](cairo_t* cc) { circle(cc, c, c, inner - 4); };
  glossyFill(cr, disc, palette::cream, {c - inner, c - inner, 2 * inner, 2 * inner}, GlossStyle{2, 0.5, false, 0.12});
  cairo_save(cr);
  // The star's box is 1.2 times the inner radius wide, so 0.6 centres it across; 0.62 lifts it
  // slightly above the middle.
  cairo_translate(cr, c - inner * 0.6, c - inner * 0.62);
  drawStar(cr, inner * 1.2, inner * 1.2, true);
  cairo_restore(cr);
}

}  // namespace artgen
