#include "Cat.h"

#include <cmath>
#include <vector>

#include "Palette.h"

namespace artgen {

namespace {

// The face design: a 200 x 180 box with the point between the eyes at
// (100, 100). The face pictures fit it whole; the armature head draws the
// same features scaled up.
Rgb stripe() { return darker(palette::catFur, 0.18); }
const Rgb kNose = hex(0xE8557A);
const Rgb kBlush = hex(0xFF7FA0);

void roundHead(cairo_t* cr) { ellipse(cr, 100, 104, 82, 66); }

// The armature's head is broader and flatter on top, so that the separate
// ear pictures, hung on their joints, meet the head along their whole base.
void bunHead(cairo_t* cr) {
  const double cx = 100, cy = 104, a = 88, b = 66;
  cairo_new_sub_path(cr);
  const int steps = 160;
  for (int i = 0; i < steps; ++i) {
    double t = 2 * kPi * i / steps, c = std::cos(t), s = std::sin(t);
    double n = s < 0 ? 3.0 : 2.2;  // squarer crown, rounder cheeks
    double x = cx + a * std::copysign(std::pow(std::abs(c), 2 / n), c);
    double y = cy + b * std::copysign(std::pow(std::abs(s), 2 / n), s);
    if (i == 0)
      cairo_move_to(cr, x, y);
    else
      cairo_line_to(cr, x, y);
  }
  cairo_close_path(cr);
}

// An ear on the face design; its outer corner comes down to `baseY`.
void ear(cairo_t* c, int side, double baseY) {
  PathFn outer = [=](cairo_t* cc) {
    roundedPolygon(cc, {{100 + side * 30.0, 52}, {100 + side * 70.0, 14}, {100 + side * 78.0, baseY}}, 10);
  };
  glossyFill(c, outer, palette::catFur, {100 + std::min(side * 30.0, side * 78.0), 14, 48, baseY - 14},
             GlossStyle{3, 0.2, false, 0.3});
  cairo_save(c);
  outer(c);
  cairo_clip(c);
  roundedPolygon(c, {{100 + side * 42.0, 54}, {100 + side * 66.0, 30}, {100 + side * 70.0, baseY - 10}}, 6);
  setColor(c, palette::catEarInside);
  cairo_fill(c);
  cairo_restore(c);
}

// Tabby stripes on the forehead and the cream muzzle; runs clipped to the head.
void markings(cairo_t* cc) {
  for (int i = -1; i <= 1; ++i) {
    cairo_move_to(cc, 100 + i * 16, 40);
    cairo_line_to(cc, 100 + i * 12, 62 - std::abs(i) * 6);
  }
  cairo_set_line_width(cc, 7);
  cairo_set_line_cap(cc, CAIRO_LINE_CAP_ROUND);
  setColor(cc, stripe());
  cairo_stroke(cc);
  ellipse(cc, 100, 134, 46, 30);
  setColor(cc, palette::catMuzzle);
  cairo_fill(cc);
}

void cheeks(cairo_t* c) {
  for (int side = -1; side <= 1; side += 2) {
    circle(c, 100 + side * 52, 126, 13);
    fillWith(c, radial(100 + side * 52, 126, 0, 13, {{0, kBlush, 0.6}, {1, kBlush, 0.0}}));
  }
}

void noseMouthWhiskers(cairo_t* c, bool sad) {
  roundedPolygon(c, {{92, 118}, {108, 118}, {100, 127}}, 3);
  setColor(c, kNose);
  cairo_fill(c);
  cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
  setColor(c, palette::ink);
  cairo_set_line_width(c, 3.5);
  if (sad) {
    cairo_arc(c, 100, 146, 11, deg(200), deg(340));
  } else {
    cairo_arc(c, 91, 128, 9, deg(20), deg(160));
    cairo_new_sub_path(c);
    cairo_arc(c, 109, 128, 9, deg(20), deg(160));
  }
  cairo_stroke(c);
  cairo_set_line_width(c, 2.5);
  setColor(c, palette::ink, 0.7);
  for (int side = -1; side <= 1; side += 2)
    for (int k = -1; k <= 1; ++k) {
      cairo_move_to(c, 100 + side * 40, 126 + k * 7);
      cairo_line_to(c, 100 + side * 86, 118 + k * 12);
    }
  cairo_stroke(c);
}

// The armature head's picture holds the face design scaled by kHead, the
// point between the eyes where the eyes bone sits (95 above the head's
// joint, which is 20 up from the picture's bottom).
const double kHead = 1.33;
const Pt kHeadEyes{120, 85};
// The ear joints, 70 beside and 160 above the head's joint.
Pt earJoint(int side) { return {120 + side * 70.0, 20}; }

// Maps the face design into the head picture's space.
void headSpace(cairo_t* cr) {
  cairo_translate(cr, kHeadEyes.x, kHeadEyes.y);
  cairo_scale(cr, kHead, kHead);
  cairo_translate(cr, -100, -100);
}

}  // namespace

void drawCat(cairo_t* cr, double w, double h, Mood mood) {
  fitted(cr, w, h, 200, 180, [&](cairo_t* c) {
    const Rgb ink = palette::ink;
    for (int side = -1; side <= 1; side += 2) ear(c, side, 80);
    softShadow(c, roundHead, 0, 4, 4, 0.3);
    glossyFill(c, roundHead, palette::catFur, {18, 38, 164, 132}, GlossStyle{3.5, 0.5, false, 0.3}, markings);
    cheeks(c);
    cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
    setColor(c, ink);
    for (int side = -1; side <= 1; side += 2) {
      double ex = 100 + side * 34, ey = 100;
      bool closed =
          mood == Mood::Happy || mood == Mood::Crying || mood == Mood::Content || (mood == Mood::Wink && side == 1);
      if (closed) {
        cairo_new_path(c);
        if (mood == Mood::Crying)
          cairo_arc(c, ex, ey - 4, 11, deg(20), deg(160));
        else
          cairo_arc(c, ex, ey + 6, 12, deg(200), deg(340));
        cairo_set_line_width(c, 5.5);
        cairo_stroke(c);
      } else {
        ellipse(c, ex, ey, 10, 13);
        cairo_fill(c);
        circle(c, ex - 3, ey - 5, 3.5);
        cairo_set_source_rgb(c, 1, 1, 1);
        cairo_fill(c);
        setColor(c, ink);
      }
      if (mood == Mood::Sad || mood == Mood::Crying) {
        // Brows raised at the inner ends: worried, not cross.
        cairo_move_to(c, ex - side * 12, ey - 30);
        cairo_line_to(c, ex + side * 10, ey - 22);
        cairo_set_line_width(c, 4);
        cairo_stroke(c);
      }
    }
    noseMouthWhiskers(c, mood == Mood::Sad || mood == Mood::Crying);
    if (mood == Mood::Crying) {
      for (int side = -1; side <= 1; side += 2) {
        PathFn tear = [=](cairo_t* cc) {
          cairo_move_to(cc, 100 + side * 40, 104);
          cairo_curve_to(cc, 100 + side * 52, 122, 100 + side * 50, 136, 100 + side * 42, 136);
          cairo_curve_to(cc, 100 + side * 34, 136, 100 + side * 32, 122, 100 + side * 40, 104);
          cairo_close_path(cc);
        };
        glossyFill(c, tear, hex(0x7CCBFF), {100.0 + side * 42 - 10, 104, 20, 32}, GlossStyle{1.5, 0.8, false, 0.2});
      }
    }
    if (mood == Mood::Wink) sparkleStar(c, 176, 40, 14, 1);
  });
}

void drawCatHead(cairo_t* cr, double w, double h) {
  fitted(cr, w, h, 240, 200, [](cairo_t* c) {
    headSpace(c);
    softShadow(c, bunHead, 0, 3, 3, 0.3);
    glossyFill(c, bunHead, palette::catFur, {12, 38, 176, 132}, GlossStyle{3.5, 0.5, false, 0.3}, markings);
    cheeks(c);
    noseMouthWhiskers(c, false);
  });
}

void drawCatEar(cairo_t* cr, double w, double h, int side) {
  fitted(cr, w, h, 70, 80, [side](cairo_t* c) {
    // The ear picture hangs on its joint at (35, 72): place the head's
    // space so that its ear joint lands there, then draw the face's ear.
    Pt j = earJoint(side);
    cairo_translate(c, 35 - j.x, 72 - j.y);
    headSpace(c);
    // The picture's bottom edge is as low as the ear may reach.
    ear(c, side, 100 + (80 - 72 + j.y - kHeadEyes.y) / kHead);
  });
}

void drawCatEyes(cairo_t* cr, double w, double h) {
  fitted(cr, w, h, 130, 50, [](cairo_t* c) {
    cairo_translate(c, 65 - kHeadEyes.x, 25 - kHeadEyes.y);
    headSpace(c);
    for (int side = -1; side <= 1; side += 2) {
      const double ex = 100 + side * 34, ey = 100;
      ellipse(c, ex, ey, 13, 16);
      setColor(c, palette::ink);
      cairo_fill(c);
      ellipse(c, ex, ey, 11, 14);
      fillWith(c,
               radial(ex - 3, ey - 5, 0, ex, ey, 14, {{0, hex(0xB8F27A)}, {0.55, hex(0x5CC45A)}, {1, hex(0x2E8A3E)}}));
      ellipse(c, ex, ey + 1, 4.2, 10);
      setColor(c, palette::ink);
      cairo_fill(c);
      circle(c, ex - 4, ey - 6, 3.6);
      cairo_set_source_rgb(c, 1, 1, 1);
      cairo_fill(c);
      circle(c, ex + 4.5, ey + 6, 1.7);
      cairo_set_source_rgba(c, 1, 1, 1, 0.9);
      cairo_fill(c);
    }
  });
}

namespace {

// The two short lines that part a paw into toes, `spread` either side of x.
void toeLines(cairo_t* c, double x, double spread, double top, double bottom) {
  cairo_set_line_width(c, 2.5);
  cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
  setColor(c, palette::ink, 0.45);
  for (int k = -1; k <= 1; k += 2) {
    cairo_move_to(c, x + k * spread, top);
    cairo_line_to(c, x + k * spread, bottom);
  }
  cairo_stroke(c);
}

}  // namespace

void drawCatBody(cairo_t* cr, double w, double h) {
  fitted(cr, w, h, 220, 200, [](cairo_t* c) {
    // Sitting: narrow shoulders tucked under the chin, broad haunches,
    // the bottom edge on the ground.
    PathFn body = [](cairo_t* cc) {
      cairo_new_sub_path(cc);
      cairo_move_to(cc, 110, 196);
      cairo_line_to(cc, 168, 196);
      cairo_curve_to(cc, 204, 196, 214, 172, 210, 142);
      cairo_curve_to(cc, 206, 104, 182, 60, 160, 34);
      cairo_curve_to(cc, 146, 18, 74, 18, 60, 34);
      cairo_curve_to(cc, 38, 60, 14, 104, 10, 142);
      cairo_curve_to(cc, 6, 172, 16, 196, 52, 196);
      cairo_close_path(cc);
    };
    glossyFill(c, body, palette::catFur, {10, 22, 200, 174}, GlossStyle{3.5, 0.4, false, 0.3}, [](cairo_t* cc) {
      // Orange flanks with tabby stripes around a big cream front.
      cairo_set_line_width(cc, 7);
      cairo_set_line_cap(cc, CAIRO_LINE_CAP_ROUND);
      setColor(cc, stripe());
      for (int side = -1; side <= 1; side += 2)
        for (int k = 0; k < 3; ++k) {
          double y = 82 + k * 26;
          cairo_move_to(cc, 110 + side * (96 - k * 2), y);
          cairo_curve_to(cc, 110 + side * 84, y + 4, 110 + side * 76, y + 10, 110 + side * 72, y + 18);
        }
      cairo_stroke(cc);
      ellipse(cc, 110, 126, 58, 66);
      fillWith(cc, radial(96, 98, 0, 110, 126, 66,
                          {{0, lighter(palette::catMuzzle, 0.5)},
                           {0.7, palette::catMuzzle},
                           {1, darker(palette::catMuzzle, 0.06)}}));
    });
    // Hind feet resting on the ground.
    for (int side = -1; side <= 1; side += 2) {
      const double fx = 110 + side * 66, fy = 184;
      PathFn foot = [=](cairo_t* cc) { ellipse(cc, fx, fy, 30, 13); };
      glossyFill(c, foot, palette::catMuzzle, {fx - 30, fy - 13, 60, 26}, GlossStyle{2.5, 0.5, false, 0.25});
      toeLines(c, fx, 9, fy + 3, fy + 11);
    }
  });
}

void drawCatPaw(cairo_t* cr, double w, double h, int side) {
  fitted(cr, w, h, 60, 90, [side](cairo_t* c) {
    // The shoulder, where the joint is, at (30, 13.5); the paw hangs
    // a little outwards.
    const double px = 30 + side * 2, py = 68;
    PathFn leg = [](cairo_t* cc) { roundedRect(cc, 13, 3, 34, 66, 17); };
    glossyFill(c, leg, palette::catFur, {13, 3, 34, 66}, GlossStyle{3, 0.4, false, 0.3}, [](cairo_t* cc) {
      cairo_set_line_width(cc, 5);
      cairo_set_line_cap(cc, CAIRO_LINE_CAP_ROUND);
      setColor(cc, stripe());
      for (double y : {28.0, 42.0}) {
        cairo_move_to(cc, 10, y);
        cairo_line_to(cc, 22, y + 3);
        cairo_move_to(cc, 50, y);
        cairo_line_to(cc, 38, y + 3);
      }
      cairo_stroke(cc);
    });
    PathFn paw = [=](cairo_t* cc) { ellipse(cc, px, py, 21, 18); };
    glossyFill(c, paw, palette::catMuzzle, {px - 21, py - 18, 42, 36}, GlossStyle{2.5, 0.5, false, 0.25});
    toeLines(c, px, 7, py + 6, py + 15);
  });
}

void drawCatTail(cairo_t* cr, double w, double h) {
  fitted(cr, w, h, 60, 170, [](cairo_t* c) {
    // From the base (the joint, at (30, 161.5), hidden behind the body)
    // up past the body's right flank, the tip curling back in.
    const Tube t = tubeAlong({{30, 168}, {26, 122}, {54, 98}, {48, 58}, {43, 24}, {30, 12}, {17, 22}}, 13, 9);
    PathFn path = [&](cairo_t* cc) { tubePath(cc, t); };
    glossyFill(c, path, palette::catFur, {4, 4, 52, 164}, GlossStyle{3, 0.4, false, 0.3}, [&](cairo_t* cc) {
      cairo_set_line_width(cc, 6);
      cairo_set_line_cap(cc, CAIRO_LINE_CAP_ROUND);
      setColor(cc, stripe());
      const size_t n = t.centre.size();
      for (double at : {0.3, 0.46, 0.62, 0.78}) {
        size_t i = static_cast<size_t>(at * double(n - 1));
        Pt p = t.centre[i], nr = t.normal[i];
        double reach = t.width[i] + 3;
        cairo_move_to(cc, p.x + nr.x * reach, p.y + nr.y * reach);
        cairo_line_to(cc, p.x - nr.x * reach, p.y - nr.y * reach);
      }
      cairo_stroke(cc);
    });
  });
}

}  // namespace artgen
