#include "Girl.h"

#include <cmath>

#include "Palette.h"

namespace artgen {

namespace {

const Rgb kBerry = hex(0xE2456A);  // raspberry pink
const Rgb kSkin = hex(0xFFE3D8);
const Rgb kBlush = hex(0xFF8FA3);
const Rgb kEyes = hex(0x3B1C28);
const Rgb kMouth = hex(0x9A2A48);

// The head's outline in its picture; the head's joint, 25 up from the
// bottom, sits on the body so that the chin covers the body's top.
void headPath(cairo_t* cr) { bumpyOval(cr, 130, 122, 114, 112, 22, 0.02); }
void facePath(cairo_t* cr) { ellipse(cr, 130, 140, 88, 74); }

}  // namespace

void drawGirlHead(cairo_t* cr, double w, double h) {
  fitted(cr, w, h, 260, 250, [](cairo_t* c) {
    glossyFill(c, headPath, kBerry, {16, 10, 228, 224}, GlossStyle{3.5, 0.45, false, 0.3}, [](cairo_t* cc) {
      drupelets(cc, 130, 122, 118, 13, kBerry);
      // The face peeks out of the berry like out of a hood.
      glossyFill(cc, facePath, kSkin, {42, 66, 176, 148}, GlossStyle{2.5, 0.25, false, 0.16});
      // Drupelet bangs along the top of the face, from the sides in.
      const double angles[] = {198, 342, 218, 322, 240, 300, 270};
      for (double a : angles) {
        double x = 130 + 88 * std::cos(deg(a)), y = 140 + 74 * std::sin(deg(a)) + 4;
        circle(cc, x, y, 16);
        setColor(cc, kBerry);
        cairo_fill_preserve(cc);
        setColor(cc, deepen(kBerry, 0.55), 0.9);
        cairo_set_line_width(cc, 2.2);
        cairo_stroke(cc);
        drupelet(cc, x, y, 16, kBerry);
      }
    });
    for (int side = -1; side <= 1; side += 2) {
      double x = 130 + side * 60, y = 166;
      circle(c, x, y, 22);
      fillWith(c, radial(x, y, 0, 22, {{0, kBlush, 0.7}, {1, kBlush, 0.0}}));
    }
    cairo_new_path(c);
    cairo_arc(c, 130, 168, 13, deg(25), deg(155));
    cairo_set_line_width(c, 4.5);
    cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
    setColor(c, kMouth);
    cairo_stroke(c);
  });
}

void drawGirlEyes(cairo_t* cr, double w, double h) {
  fitted(cr, w, h, 120, 50, [](cairo_t* c) {
    for (int side = -1; side <= 1; side += 2) {
      const double ex = 60 + side * 31, ey = 27;
      ellipse(c, ex, ey, 14.5, 19);
      fillWith(c, radial(ex - 3, ey - 7, 0, ex, ey, 19, {{0, lighter(kEyes, 0.3)}, {1, kEyes}}));
      circle(c, ex - 5, ey - 7, 5.5);
      cairo_set_source_rgb(c, 1, 1, 1);
      cairo_fill(c);
      circle(c, ex + 5, ey + 7, 2.4);
      cairo_set_source_rgba(c, 1, 1, 1, 0.85);
      cairo_fill(c);
      // Two lashes at the outer corner.
      cairo_set_line_width(c, 3.2);
      cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
      setColor(c, kEyes);
      cairo_move_to(c, ex + side * 10, ey - 14);
      cairo_line_to(c, ex + side * 16, ey - 21);
      cairo_move_to(c, ex + side * 13, ey - 9);
      cairo_line_to(c, ex + side * 21, ey - 12);
      cairo_stroke(c);
    }
  });
}

void drawGirlBody(cairo_t* cr, double w, double h) {
  fitted(cr, w, h, 220, 240, [](cairo_t* c) {
    // Feet first: the round body sits on them, the bottom edge is the ground.
    for (int side = -1; side <= 1; side += 2) {
      const double fx = 110 + side * 42, fy = 228;
      PathFn foot = [=](cairo_t* cc) { ellipse(cc, fx, fy, 28, 11); };
      glossyFill(c, foot, deepen(kBerry, 0.45), {fx - 28, fy - 11, 56, 22}, GlossStyle{2.5, 0.4, false, 0.3});
    }
    PathFn body = [](cairo_t* cc) { bumpyOval(cc, 110, 126, 104, 104, 20, 0.02); };
    glossyFill(c, body, kBerry, {6, 22, 208, 208}, GlossStyle{3.5, 0.45, false, 0.3},
               [](cairo_t* cc) { drupelets(cc, 110, 130, 110, 14, kBerry); });
    // A cream collar just under the chin (the head covers the body's
    // top 36 units in the middle, less towards the sides).
    PathFn collar = [](cairo_t* cc) {
      for (int i = -2; i <= 2; ++i) {
        double x = 110 + i * 19, chin = -78 + std::sqrt(114.0 * 114.0 - (x - 110) * (x - 110));
        circle(cc, x, chin + 8, 13);
      }
    };
    GlossStyle soft{2, 0.5, false, 0.2};
    soft.compound = true;
    glossyFill(c, collar, palette::cream, {60, 20, 100, 40}, soft);
  });
}

void drawGirlArm(cairo_t* cr, double w, double h, int side) {
  fitted(cr, w, h, 60, 120, [side](cairo_t* c) {
    // The shoulder, where the joint is, at (30, 12); the arm bends a
    // little outwards to the hand.
    const double hx = 30 + side * 9, hy = 98;
    const Tube t = tubeAlong({{30, 16}, {30, 48}, {30 + side * 3.0, 70}, {hx, hy - 8}}, 15, 12);
    PathFn arm = [&](cairo_t* cc) { tubePath(cc, t, true); };
    // A shade deeper than the body, so that the arm reads in front of it.
    const Rgb tone = deepen(kBerry, 0.14);
    glossyFill(c, arm, tone, {12, 1, 36, 96}, GlossStyle{3, 0.4, false, 0.3},
               [&](cairo_t* cc) { drupelets(cc, 30, 46, 50, 9, tone); });
    PathFn hand = [=](cairo_t* cc) { circle(cc, hx, hy, 17); };
    glossyFill(c, hand, kSkin, {hx - 17, hy - 17, 34, 34}, GlossStyle{2.5, 0.5, false, 0.2});
  });
}

void drawGirlLeaf(cairo_t* cr, double w, double h) {
  fitted(cr, w, h, 110, 80, [](cairo_t* c) {
    // The stem starts at the joint, (33, 80), the blade rises to the right.
    const Pt base{40, 64}, tip{104, 8};
    const double ang = std::atan2(tip.y - base.y, tip.x - base.x), len = std::hypot(tip.x - base.x, tip.y - base.y);
    auto at = [&](double u, double v) {
      return Pt{base.x + u * std::cos(ang) - v * std::sin(ang), base.y + u * std::sin(ang) + v * std::cos(ang)};
    };
    auto halfWidth = [&](double u) {
      double k = u / len;
      return 22 * std::pow(std::sin(kPi * k), 0.75) * (1 - 0.25 * k);
    };
    cairo_move_to(c, 33, 80);
    cairo_curve_to(c, 33, 74, 36, 68, base.x + 2, base.y - 2);
    cairo_set_line_width(c, 6);
    cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
    setColor(c, deepen(palette::leaf, 0.35));
    cairo_stroke(c);
    PathFn blade = [&](cairo_t* cc) {
      // Serrated: each tooth rises slowly and drops back.
      const int steps = 72;
      cairo_new_sub_path(cc);
      for (int pass = 0; pass < 2; ++pass) {
        double v = pass == 0 ? 1 : -1;
        for (int i = 0; i <= steps; ++i) {
          double u = len * (pass == 0 ? i : steps - i) / steps;
          double teeth = 1 + 0.09 * std::fmod(u / 7.5, 1.0);
          Pt p = at(u, v * halfWidth(u) * teeth);
          cairo_line_to(cc, p.x, p.y);
        }
      }
      cairo_close_path(cc);
    };
    glossyFill(c, blade, palette::leaf, {40, 8, 64, 56}, GlossStyle{2.5, 0.5, false, 0.3}, [&](cairo_t* cc) {
      cairo_set_line_cap(cc, CAIRO_LINE_CAP_ROUND);
      setColor(cc, lighter(palette::leaf, 0.5), 0.8);
      Pt a = at(4, 0), b = at(len - 8, 0);
      cairo_move_to(cc, a.x, a.y);
      cairo_line_to(cc, b.x, b.y);
      cairo_set_line_width(cc, 2.4);
      cairo_stroke(cc);
      for (double k : {0.22, 0.4, 0.58, 0.74})
        for (int v = -1; v <= 1; v += 2) {
          double u = k * len;
          Pt p = at(u, 0), q = at(u + 12, v * halfWidth(u + 12) * 0.75);
          cairo_move_to(cc, p.x, p.y);
          cairo_line_to(cc, q.x, q.y);
        }
      cairo_set_line_width(cc, 1.5);
      cairo_stroke(cc);
    });
  });
}

void drawGirlShadow(cairo_t* cr, double w, double h) {
  fitted(cr, w, h, 200, 40, [](cairo_t* c) {
    cairo_save(c);
    cairo_translate(c, 100, 20);
    cairo_scale(c, 94, 16);
    circle(c, 0, 0, 1);
    fillWith(c, radial(0, 0, 0, 1, {{0, {0, 0, 0}, 0.36}, {0.55, {0, 0, 0}, 0.3}, {1, {0, 0, 0}, 0.0}}));
    cairo_restore(c);
  });
}

}  // namespace artgen
