/*
 * Draws the candies as layered cairo pictures: a soft shadow, a glossy body with details clipped
 * to its outline, then the parts that lie on top. drawCandy picks the size, lays the halo for
 * blinking pictures and either calls drawPiece directly or builds a wrapped version around a
 * smaller drawPiece. A kind's outline comes from one function, so shadow, body, halo and
 * candyShape agree on it. Detail code repeats the offsets and sizes of its outline, so the two
 * have to change together.
 */
#include "Candies.h"

#include <cmath>

#include "Palette.h"

namespace artgen {

namespace {

const double kCell = 84;
// Board pieces sit this much above the cell centre so that their drop
// shadow, which falls down and right, stays inside the picture.
const double kLift = 2.5;

// How much each kind grows from its base outline to fill about 80 % of the
// cell: pointed silhouettes need more than round ones to look as big.
double fill(int kind) {
  static const double grow[] = {1.08, 1.05, 1.05, 1.08, 1.08, 1.12};
  return grow[(kind - 1 + 6) % 6];
}

// Pulls each point towards c by the factor k and keeps the order, which facets relies on to pair
// outer and inner corners. With k = 0.42 a diamond tip 37 above the centre lands 15.54 above it.
std::vector<Pt> scaled(const std::vector<Pt>& pts, Pt c, double k) {
  std::vector<Pt> out;
  for (Pt p : pts) out.push_back({c.x + (p.x - c.x) * k, c.y + (p.y - c.y) * k});
  return out;
}

void polygon(cairo_t* cr, const std::vector<Pt>& pts) {
  cairo_move_to(cr, pts[0].x, pts[0].y);
  for (size_t i = 1; i < pts.size(); ++i) cairo_line_to(cr, pts[i].x, pts[i].y);
  cairo_close_path(cr);
}

// Cut-gem look: each facet between the outline and an inner copy is lit by
// how much it faces the top-left light.
void facets(cairo_t* cr, const std::vector<Pt>& outer, const std::vector<Pt>& inner, Pt centre, double strength) {
  const size_t n = outer.size();
  for (size_t i = 0; i < n; ++i) {
    size_t j = (i + 1) % n;
    // The direction from the centre to the edge's middle stands in for the facet's normal. Its dot
    // product with the up-left unit vector gives lit from -1 to 1: at strength 1.3 a square's top
    // edge gets 0.71 and white at alpha 0.29, its right edge -0.71 and black at 0.20. The len test
    // avoids dividing by zero when the middle falls on the centre.
    Pt mid{(outer[i].x + outer[j].x) / 2 - centre.x, (outer[i].y + outer[j].y) / 2 - centre.y};
    double len = std::hypot(mid.x, mid.y);
    double lit = len > 0 ? (-mid.x - mid.y) / (len * std::sqrt(2.0)) : 0;
    polygon(cr, {outer[i], outer[j], inner[j], inner[i]});
    if (lit > 0)
      cairo_set_source_rgba(cr, 1, 1, 1, 0.32 * lit * strength);
    else
      cairo_set_source_rgba(cr, 0, 0, 0, -0.22 * lit * strength);
    cairo_fill(cr);
  }
  polygon(cr, inner);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.10 * strength);
  cairo_fill(cr);
}

std::vector<Pt> starOutline(double cx, double cy, double s) { return starPoints(cx, cy + 2 * s, 38 * s, 19 * s, 5, 0); }
std::vector<Pt> diamondOutline(double cx, double cy, double s) {
  return {{cx, cy - 37 * s}, {cx + 31 * s, cy}, {cx, cy + 37 * s}, {cx - 31 * s, cy}};
}
std::vector<Pt> hexOutline(double cx, double cy, double s) { return regularPolygon(cx, cy, 35 * s, 6, 0); }

// The berry sits low in its box, a little wider than tall, leaving room
// for the calyx on top.
const double kBerryDrop = 4;

void raspberryPath(cairo_t* cr, double cx, double cy, double s) {
  bumpyOval(cr, cx, cy + kBerryDrop * s, 31 * s, 31 * 0.96 * s, 9, 0.045, 0.07);
}

// The leaf is built upright with its tip at (0, -40), then turned by 38 degrees. Cairo keeps the
// path outside its saved state, so the outline survives the restore while the caller strokes and
// fills under its own transform.
void leafPath(cairo_t* cr, double cx, double cy, double s) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy + 2 * s);
  cairo_rotate(cr, deg(38));
  cairo_scale(cr, s, s);
  cairo_new_sub_path(cr);
  cairo_move_to(cr, 0, -40);
  cairo_curve_to(cr, 20, -24, 33, 0, 21, 22);
  cairo_curve_to(cr, 13, 34, -13, 34, -21, 22);
  cairo_curve_to(cr, -33, 0, -20, -24, 0, -40);
  cairo_close_path(cr);
  cairo_restore(cr);
}

void starDetails(cairo_t* cr, double s, bool simple) {
  Pt c{kCell / 2, kCell / 2 + 2 * s};
  auto outer = starOutline(kCell / 2, kCell / 2, s);
  facets(cr, outer, scaled(outer, c, 0.05), c, simple ? 0.6 : 1.0);
}

void raspberryDetails(cairo_t* cr, Rgb base, double s, bool simple) {
  if (!simple) drupelets(cr, kCell / 2, kCell / 2 + (kBerryDrop + 0.5) * s, 28 * s, 6.2 * s, base);
}

void calyx(cairo_t* cr, double s) {
  Rgb leaf = palette::leaf;
  double cx = kCell / 2, cy = kCell / 2 - 23 * s;
  for (int i = 0; i < 5; ++i) {
    // The sepals point at -158, -124, -90, -56 and -22 degrees, a fan around straight up. Each is
    // drawn pointing up, so the rotation adds a quarter turn and the middle one is not turned at
    // all.
    double a = deg(-90 + (i - 2) * 34);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, a + kPi / 2);
    cairo_scale(cr, 0.85 * s, 0.85 * s);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, -6, -4, -4, -12, 0, -15);
    cairo_curve_to(cr, 4, -12, 6, -4, 0, 0);
    cairo_restore(cr);
  }
  setColor(cr, leaf);
  cairo_fill_preserve(cr);
  setColor(cr, darker(leaf, 0.4));
  cairo_set_line_width(cr, 1.2 * s);
  cairo_stroke(cr);
  cairo_move_to(cr, cx, cy - 2 * s);
  cairo_curve_to(cr, cx + 1 * s, cy - 6 * s, cx + 4 * s, cy - 9 * s, cx + 6 * s, cy - 10 * s);
  cairo_set_line_width(cr, 3 * s);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  setColor(cr, darker(leaf, 0.25));
  cairo_stroke(cr);
}

void chocolateDetails(cairo_t* cr, Rgb base, double s, bool simple) {
  double c = kCell / 2, outer = 31 * s, inner = 20 * s;
  // Bevel: four trapezoids lit by facing, then a raised centre slab.
  std::vector<Pt> o{{c - outer, c - outer}, {c + outer, c - outer}, {c + outer, c + outer}, {c - outer, c + outer}};
  std::vector<Pt> in{{c - inner, c - inner}, {c + inner, c - inner}, {c + inner, c + inner}, {c - inner, c + inner}};
  facets(cr, o, in, {c, c}, 1.3);
  roundedRect(cr, c - inner, c - inner, 2 * inner, 2 * inner, 4 * s);
  fillWith(cr, linear(0, c - inner, 0, c + inner, {{0, lighter(base, 0.12)}, {1, darker(base, 0.12)}}));
  if (!simple) {
    // A swirl of cocoa on top.
    cairo_move_to(cr, c - 11 * s, c + 3 * s);
    cairo_curve_to(cr, c - 6 * s, c - 9 * s, c + 6 * s, c - 9 * s, c + 10 * s, c - 1 * s);
    cairo_set_line_width(cr, 3.2 * s);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColor(cr, lighter(base, 0.3), 0.7);
    cairo_stroke(cr);
  }
}

void leafDetails(cairo_t* cr, Rgb base, double s, bool simple) {
  cairo_save(cr);
  // Same move, turn and scale as leafPath, so the vein coordinates lie on the leaf. Here the
  // strokes happen before the restore, so their widths are in leaf units and grow with s.
  cairo_translate(cr, kCell / 2, kCell / 2 + 2 * s);
  cairo_rotate(cr, deg(38));
  cairo_scale(cr, s, s);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  setColor(cr, lighter(base, 0.55), 0.75);
  cairo_move_to(cr, 0, -34);
  cairo_curve_to(cr, 2, -12, 2, 10, 0, 30);
  cairo_set_line_width(cr, 2.6);
  cairo_stroke(cr);
  if (!simple) {
    for (int i = 0; i < 3; ++i) {
      double y = -16 + i * 12;
      for (int side = -1; side <= 1; side += 2) {
        // Each vein climbs from the midrib towards the tip: for i = 0 from y = -10 to y = -21.
        cairo_move_to(cr, 1, y + 6);
        cairo_curve_to(cr, side * 7, y + 2, side * 12, y - 1, side * 15, y - 5);
      }
    }
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

void stripes(cairo_t* cr, Rgb base, double s, bool horizontal) {
  const double spacing = 15 * s, thick = 7 * s;
  // At s = 1 the bars start at 23.5, 38.5 and 53.5, which centres the middle one on 42. They run
  // from -10 to 94, so their rounded ends fall outside the cell.
  for (int i = -1; i <= 1; ++i) {
    double off = kCell / 2 + i * spacing - thick / 2;
    if (horizontal)
      roundedRect(cr, -10, off, kCell + 20, thick, thick / 2);
    else
      roundedRect(cr, off, -10, thick, kCell + 20, thick / 2);
  }
  cairo_set_source_rgba(cr, 1, 1, 1, 0.93);
  cairo_fill_preserve(cr);
  setColor(cr, darker(base, 0.35), 0.55);
  cairo_set_line_width(cr, 1.3);
  cairo_stroke(cr);
}

Box shapeBox(double s) {
  double half = 36 * s;
  return {kCell / 2 - half, kCell / 2 - half, 2 * half, 2 * half};
}

// Where the wrapper's ends begin (under the candy) and end, side -1 or 1.
double wrapperInner(int side) { return kCell / 2 + side * 22; }
double wrapperOuter(int side) { return kCell / 2 + side * 37; }

// Side only mirrors x: the left end runs from x = 20 to 5, the right from 64 to 79, and both widen
// from 8 to 38 in height. The new sub-path lets the halo in drawCandy join both ends in one path.
void wrapperEndPath(cairo_t* c, int side) {
  const double inner = wrapperInner(side), outer = wrapperOuter(side);
  cairo_new_sub_path(c);
  cairo_move_to(c, inner, 40);
  cairo_curve_to(c, inner + side * 8, 34, outer - side * 4, 20, outer, 24);
  cairo_curve_to(c, outer + side * 2, 36, outer + side * 2, 50, outer, 62);
  cairo_curve_to(c, outer - side * 4, 66, inner + side * 8, 54, inner, 48);
  cairo_close_path(c);
}

// The wrapped candy sits smaller in the middle of the wrapper.
void wrappedTransform(cairo_t* cr) {
  // Cairo applies the last call to a point first: centre to origin, shrink, then back to the
  // centre but 2 lower. A point 31 right of the centre ends up 22.3 right of it.
  cairo_translate(cr, kCell / 2, kCell / 2 + 2);
  cairo_scale(cr, 0.72, 0.72);
  cairo_translate(cr, -kCell / 2, -kCell / 2);
}

// The wrapper's twisted ends, behind the wrapped candy.
void wrapperEnds(cairo_t* cr, Rgb base) {
  Rgb paper = lighter(base, 0.25);
  for (int side = -1; side <= 1; side += 2) {
    const double inner = wrapperInner(side), outer = wrapperOuter(side);
    auto path = [side](cairo_t* c) { wrapperEndPath(c, side); };
    softShadow(cr, path, 1, 2, 2, 0.3);
    Box b{std::min(inner, outer), 22, std::abs(outer - inner), 42};
    glossyFill(cr, path, paper, b, GlossStyle{2, 0.6, false, 0.3}, [&](cairo_t* c) {
      // Pleats fanning out from the twist.
      for (int k = -2; k <= 2; ++k) {
        cairo_move_to(c, inner + side * 3, 44);
        cairo_line_to(c, outer, 44 + k * 9);
      }
      setColor(c, darker(base, 0.3), 0.45);
      cairo_set_line_width(c, 1.4);
      cairo_stroke(c);
    });
  }
}

void fuse(cairo_t* cr, bool blink) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // These are plain cell coordinates, so drawCandy calls this after leaving the wrapped transform.
  cairo_move_to(cr, 30, 22);
  cairo_curve_to(cr, 26, 15, 22, 13, 17, 10);
  cairo_set_line_width(cr, 4.5);
  setColor(cr, hex(0x5B3A20));
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 2);
  setColor(cr, hex(0xC8A070));
  cairo_stroke(cr);
  // Low enough that the spark's glow is not cut by the picture's top.
  sparkleStar(cr, 16, 9, blink ? 8 : 6, 1.0);
  circle(cr, 16, 9, 2.6);
  setColor(cr, hex(0xFFB020));
  cairo_fill(cr);
}

// A kind's outline at its base size; scale `s` multiplies every measure.
PathFn outline(int kind, double cx, double cy, double s) {
  // Each closure copies its numbers because it runs after this call has returned. Kinds outside 1
  // to 5 take the leaf.
  switch (kind) {
    case 1: return [=](cairo_t* cr) { roundedPolygon(cr, starOutline(cx, cy, s), 5 * s); };
    case 2: return [=](cairo_t* cr) { raspberryPath(cr, cx, cy, s); };
    case 3: return [=](cairo_t* cr) { roundedRect(cr, cx - 31 * s, cy - 31 * s, 62 * s, 62 * s, 12 * s); };
    case 4: return [=](cairo_t* cr) { roundedPolygon(cr, diamondOutline(cx, cy, s), 6 * s); };
    case 5: return [=](cairo_t* cr) { roundedPolygon(cr, hexOutline(cx, cy, s), 7 * s); };
    default: return [=](cairo_t* cr) { leafPath(cr, cx, cy, s); };
  }
}

// Where each kind catches the light, inside its outline (base units from
// the centre): the box-corner glint of `highlight` misses pointed shapes.
Pt glint(int kind) {
  static const Pt at[] = {{-6, -12}, {-13, -8}, {-18, -18}, {-10, -11}, {-14, -11}, {-7, -9}};
  return at[(kind - 1 + 6) % 6];
}

// One piece centred in the cell, every measure multiplied by `s`.
void drawPiece(cairo_t* cr, const CandyLook& look, double s) {
  Rgb base = palette::candy(look.kind);
  if (look.blink) base = lighter(base, 0.22);
  PathFn shape = outline(look.kind, kCell / 2, kCell / 2, s);
  softShadow(cr, shape, 1.5, 3.5, 2.5, 0.38);
  Box b = shapeBox(s);
  auto details = [&](cairo_t* c) {
    switch (look.kind) {
      case 1: starDetails(c, s, look.simple); break;
      case 2: raspberryDetails(c, base, s, look.simple); break;
      case 3: chocolateDetails(c, base, s, look.simple); break;
      case 4: {
        Pt ctr{kCell / 2, kCell / 2};
        auto o = diamondOutline(ctr.x, ctr.y, s);
        facets(c, o, scaled(o, ctr, 0.42), ctr, 1.2);
        break;
      }
      case 5: {
        Pt ctr{kCell / 2, kCell / 2};
        auto o = hexOutline(ctr.x, ctr.y, s);
        facets(c, o, scaled(o, ctr, 0.58), ctr, 1.0);
        break;
      }
      default: leafDetails(c, base, s, look.simple); break;
    }
    // Stripes come last among the details so that they cross the facets and veins, and they stay
    // in here so that the body's clip trims them to the candy.
    if (look.special == Special::Row || look.special == Special::Column)
      stripes(c, base, s, look.special == Special::Row);
  };
  glossyFill(cr, shape, base, b, GlossStyle{look.simple ? 2.0 : 2.5, 0.75, false, 0.38}, details);
  // Drawn after the body, because the sepals reach above the berry's outline and the clip would
  // cut them off.
  if (look.kind == 2) calyx(cr, s);
  if (!look.simple) {
    Pt g = glint(look.kind);
    sparkleDot(cr, kCell / 2 + g.x * s, kCell / 2 + g.y * s, 3.6 * s);
  }
}

}  // namespace

// Applies the same growth as drawCandy does for full pictures, but not the kLift shift, so the
// outline is built around (cx, cy) as given.
PathFn candyShape(int kind, double cx, double cy, double scale) { return outline(kind, cx, cy, scale * fill(kind)); }

void drawCandy(cairo_t* cr, const CandyLook& look) {
  // Goal icons keep a wider margin: they are read small, beside a number.
  const double s = look.simple ? 1.0 : fill(look.kind);
  const bool bomb = look.special == Special::Bomb;
  cairo_save(cr);
  // Wrapped candies are placed by wrappedTransform and goal icons stay centred, so neither is
  // lifted.
  if (!bomb && !look.simple) cairo_translate(cr, 0, -kLift);
  if (look.blink) {
    // Around what is drawn: the piece, or the wrapped candy and its ends.
    PathFn halo = [&](cairo_t* c) {
      if (!bomb) {
        // Slightly larger than the piece, by 2 % here and 6 % for the wrapped candy below, so that
        // a rim shows once the candy is painted over the halo.
        outline(look.kind, kCell / 2, kCell / 2, s * 1.02)(c);
        return;
      }
      for (int side = -1; side <= 1; side += 2) wrapperEndPath(c, side);
      cairo_save(c);
      wrappedTransform(c);
      outline(look.kind, kCell / 2, kCell / 2, s * 1.06)(c);
      cairo_restore(c);
    };
    glow(cr, halo, {1, 1, 1}, 4, 1.0);
    glow(cr, halo, {1, 1, 1}, 2, 1.0);
  }
  if (!bomb) {
    drawPiece(cr, look, s);
    cairo_restore(cr);
    return;
  }
  Rgb base = palette::candy(look.kind);
  // wrapperEnds knows nothing of blink, so its colour is lightened here. drawPiece lightens the
  // candy itself from the copied look, which leaves each part lightened once.
  wrapperEnds(cr, look.blink ? lighter(base, 0.22) : base);
  wrappedTransform(cr);
  CandyLook inner = look;
  inner.special = Special::None;
  drawPiece(cr, inner, s);
  cairo_restore(cr);
  if (!look.simple) fuse(cr, look.blink);
}

void drawColourCandy(cairo_t* cr, bool simple) {
  const double c = kCell / 2, r = simple ? 32 : 33.5;
  PathFn ball = [=](cairo_t* cc) { circle(cc, c, c, r); };
  // This save holds the lift and the inner one the clip, so the highlight at the end moves with
  // the ball but is drawn without the clip.
  cairo_save(cr);
  if (!simple) cairo_translate(cr, 0, -kLift);
  softShadow(cr, ball, 1.5, 3.5, 2.5, 0.4);
  cairo_save(cr);
  ball(cr);
  fillWith(cr, radial(c - 10, c - 12, 0, c, c, r, {{0, hex(0x9A6444)}, {0.45, hex(0x5A321C)}, {1, hex(0x2A140A)}}));
  ball(cr);
  cairo_clip(cr);
  Random rnd(7);
  const uint32_t sprinkle[] = {0xFFD23F, 0xE63946, 0xFF8FB1, 0x8E44AD, 0x3A86FF, 0x2ECC71, 0xFFFFFF, 0xFF9F1C};
  int count = simple ? 12 : 24;
  for (int i = 0; i < count; ++i) {
    // Each sprinkle takes three random numbers in a fixed order: angle, distance, turn. Adding or
    // moving a draw changes the sprinkles after it. The square root spreads them evenly over the
    // disc, since a draw of 0.25 gives half the reach and half the reach covers a quarter of the
    // area. With r = 33.5 centres stay within 27.5, and half a length of 4.5 more ends at 32,
    // inside the ball.
    double a = rnd.range(0, 2 * kPi), d = std::sqrt(rnd.next()) * (r - 6);
    double x = c + d * std::cos(a), y = c + d * std::sin(a);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, rnd.range(0, kPi));
    double len = simple ? 11 : 9;
    roundedRect(cr, -len / 2, -2, len, 4, 2);
    setColor(cr, hex(sprinkle[i % 8]));
    cairo_fill_preserve(cr);
    setColor(cr, {0, 0, 0}, 0.25);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    cairo_restore(cr);
  }
  // The clip is still in force, so only the inner half of the 5-wide stroke shows, as a dark rim
  // 2.5 deep.
  ball(cr);
  cairo_set_line_width(cr, 5);
  setColor(cr, hex(0x1E0E06), 0.7);
  cairo_stroke(cr);
  cairo_restore(cr);
  highlight(cr, ball, {c - r, c - r, 2 * r, 2 * r}, 0.6, !simple);
  cairo_restore(cr);
}

}  // namespace artgen
