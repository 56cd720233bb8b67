/*
 * Draws with cairo: colour arithmetic, path builders, gradients, blur, gloss, tubes and text. Path
 * builders add to the context's current path, and the caller then fills, strokes or clips it.
 * Gradient helpers create patterns that fillWith and paintWith consume. Soft effects run through
 * blurredLayer, which records a drawing callback, blurs it as pixels and composites it back, so
 * callbacks must draw on the context they are handed and may run several times. glossyFill and
 * styledPath stack these pieces from back to front, and their order decides what covers what.
 */
#include "Paint.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace artgen {

Rgb hex(uint32_t rgb) { return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0}; }

Rgb mix(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

Rgb lighter(Rgb c, double t) { return mix(c, {1, 1, 1}, t); }
Rgb darker(Rgb c, double t) { return mix(c, {0, 0, 0}, t); }
// The target is the colour's own channels scaled down unequally: green and blue lose more than
// red, which is what makes the shade warm. White at t = 1 becomes (0.55, 0.22, 0.3), while black
// stays black.
Rgb deepen(Rgb c, double t) { return mix(c, {c.r * 0.55, c.g * 0.22, c.b * 0.3}, t); }

void setColor(cairo_t* cr, Rgb c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  // The radius is capped at half the shorter side so that opposite arcs cannot overlap: a 100 x 40
  // box asked for 30 gets 20, which makes a pill. The arcs need no explicit edges, because
  // cairo_arc draws a line from the current point to its start.
  r = std::min({r, w / 2, h / 2});
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, deg(-90), 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, deg(90));
  cairo_arc(cr, x + r, y + h - r, r, deg(90), deg(180));
  cairo_arc(cr, x + r, y + r, r, deg(180), deg(270));
  cairo_close_path(cr);
}

void roundedRect(cairo_t* cr, const Box& b, double r) { roundedRect(cr, b.x, b.y, b.w, b.h, r); }

// Each corner is cut back along its two edges and bridged by a curve. Neighbouring points must
// differ, since the edge lengths are divisors.
void roundedPolygon(cairo_t* cr, const std::vector<Pt>& pts, double radius) {
  const size_t n = pts.size();
  cairo_new_sub_path(cr);
  for (size_t i = 0; i < n; ++i) {
    Pt p = pts[i], a = pts[(i + n - 1) % n], b = pts[(i + 1) % n];
    double la = std::hypot(a.x - p.x, a.y - p.y), lb = std::hypot(b.x - p.x, b.y - p.y);
    // Half an edge is the most one corner may take, so the cuts from both ends meet at worst. With
    // radius 8 on an edge of length 10, each corner uses 5.
    double d = std::min({radius, la / 2, lb / 2});
    Pt p1{p.x + (a.x - p.x) / la * d, p.y + (a.y - p.y) / la * d};
    Pt p2{p.x + (b.x - p.x) / lb * d, p.y + (b.y - p.y) / lb * d};
    if (i == 0)
      cairo_move_to(cr, p1.x, p1.y);
    else
      cairo_line_to(cr, p1.x, p1.y);
    // Control points sit 55% of the way from the cut to the corner, close to the factor that makes
    // a cubic imitate a quarter circle at a right angle.
    const double k = 0.55;
    cairo_curve_to(cr, p1.x + (p.x - p1.x) * k, p1.y + (p.y - p1.y) * k, p2.x + (p.x - p2.x) * k,
                   p2.y + (p.y - p2.y) * k, p2.x, p2.y);
  }
  cairo_close_path(cr);
}

std::vector<Pt> regularPolygon(double cx, double cy, double r, int n, double rotationDeg) {
  std::vector<Pt> pts;
  for (int i = 0; i < n; ++i) {
    // The -90 puts the first vertex straight up, as y grows downwards. With n = 4 and no rotation
    // the order is top, right, bottom, left.
    double a = deg(rotationDeg - 90 + 360.0 * i / n);
    pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
  }
  return pts;
}

std::vector<Pt> starPoints(double cx, double cy, double rOuter, double rInner, int points, double rotationDeg) {
  std::vector<Pt> pts;
  for (int i = 0; i < points * 2; ++i) {
    // Outer and inner vertices alternate, so the step is half of a point's share: five points give
    // ten vertices 36 degrees apart, starting with an outer one at the top.
    double a = deg(rotationDeg - 90 + 180.0 * i / points);
    double r = (i % 2 == 0) ? rOuter : rInner;
    pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
  }
  return pts;
}

// Runs from the bottom tip up the left side, over the left lobe to the notch, then mirrors that on
// the right. The shape spans about s in width, with the tip 0.45 s below the centre and the notch
// 0.26 s above it.
void heartPath(cairo_t* cr, double cx, double cy, double s) {
  cairo_new_sub_path(cr);
  cairo_move_to(cr, cx, cy + 0.45 * s);
  cairo_curve_to(cr, cx - 0.12 * s, cy + 0.34 * s, cx - 0.52 * s, cy + 0.1 * s, cx - 0.5 * s, cy - 0.16 * s);
  cairo_curve_to(cr, cx - 0.48 * s, cy - 0.44 * s, cx - 0.12 * s, cy - 0.52 * s, cx, cy - 0.26 * s);
  cairo_curve_to(cr, cx + 0.12 * s, cy - 0.52 * s, cx + 0.48 * s, cy - 0.44 * s, cx + 0.5 * s, cy - 0.16 * s);
  cairo_curve_to(cr, cx + 0.52 * s, cy + 0.1 * s, cx + 0.12 * s, cy + 0.34 * s, cx, cy + 0.45 * s);
  cairo_close_path(cr);
}

void circle(cairo_t* cr, double cx, double cy, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  cairo_close_path(cr);
}

// A unit circle drawn under a scaled matrix. Cairo transforms points as they are added, so the
// matrix can be restored before the caller strokes, which keeps the line width even all round.
// Both radii must be non-zero, as cairo rejects a scale that cannot be inverted.
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  circle(cr, 0, 0, 1);
  cairo_restore(cr);
}

void bumpyOval(cairo_t* cr, double cx, double cy, double rx, double ry, int bumps, double depth, double egg) {
  cairo_new_sub_path(cr);
  const int steps = 180;
  for (int i = 0; i <= steps; ++i) {
    double t = 2 * kPi * i / steps;
    // The first factor makes the bumps. In the second, sin(t) is negative on the upper half
    // because y points down, so egg = 0.1 scales the radius by 1.1 at the top and 0.9 at the
    // bottom.
    double r = (1 + depth * std::cos(bumps * t)) * (1 - egg * std::sin(t));
    double x = cx + rx * r * std::cos(t), y = cy + ry * r * std::sin(t);
    if (i == 0)
      cairo_move_to(cr, x, y);
    else
      cairo_line_to(cr, x, y);
  }
  cairo_close_path(cr);
}

static void addStops(cairo_pattern_t* p, std::initializer_list<Stop> stops) {
  for (const Stop& s : stops) cairo_pattern_add_color_stop_rgba(p, s.at, s.color.r, s.color.g, s.color.b, s.alpha);
}

// The caller owns the returned pattern and normally hands it to fillWith or paintWith, which
// release it.
cairo_pattern_t* linear(double x0, double y0, double x1, double y1, std::initializer_list<Stop> stops) {
  cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
  addStops(p, stops);
  return p;
}

cairo_pattern_t* radial(double cx, double cy, double r0, double r1, std::initializer_list<Stop> stops) {
  return radial(cx, cy, r0, cx, cy, r1, stops);
}

cairo_pattern_t* radial(double fx, double fy, double r0, double cx, double cy, double r1,
                        std::initializer_list<Stop> stops) {
  cairo_pattern_t* p = cairo_pattern_create_radial(fx, fy, r0, cx, cy, r1);
  addStops(p, stops);
  return p;
}

// The context takes its own reference in cairo_set_source, so the destroy drops only the
// creator's. The caller must not use the pattern afterwards, and needs a fresh one for each fill.
void fillWith(cairo_t* cr, cairo_pattern_t* pattern, bool preserve) {
  cairo_set_source(cr, pattern);
  if (preserve)
    cairo_fill_preserve(cr);
  else
    cairo_fill(cr);
  cairo_pattern_destroy(pattern);
}

void paintWith(cairo_t* cr, cairo_pattern_t* pattern) {
  cairo_set_source(cr, pattern);
  cairo_paint(cr);
  cairo_pattern_destroy(pattern);
}

// One running-sum box pass along rows (step 1) or columns (step = stride/4).
static void boxPass(uint32_t* px, int count, int lines, int step, int lineStep, int r, std::vector<uint32_t>& tmp) {
  // Results go to a scratch line first, because the sliding sum still subtracts original pixels up
  // to r places behind the one being written.
  tmp.resize(count);
  const int window = 2 * r + 1;
  for (int l = 0; l < lines; ++l) {
    uint32_t* line = px + static_cast<size_t>(l) * lineStep;
    unsigned sum[4] = {0, 0, 0, 0};
    // Reads past either end repeat the edge pixel, so the window always holds 2r + 1 samples and
    // the divisor stays constant.
    auto at = [&](int i) { return line[static_cast<size_t>(std::clamp(i, 0, count - 1)) * step]; };
    for (int i = -r; i <= r; ++i) {
      uint32_t p = at(i);
      for (int c = 0; c < 4; ++c) sum[c] += (p >> (c * 8)) & 0xff;
    }
    for (int i = 0; i < count; ++i) {
      uint32_t out = 0;
      // The four bytes are averaged separately. All are rounded down with the same divisor, so
      // premultiplied colour that starts no larger than its alpha stays that way. With r = 1, a
      // channel of 0 0 90 0 0 becomes 0 30 30 30 0.
      for (int c = 0; c < 4; ++c) out |= static_cast<uint32_t>(sum[c] / window) << (c * 8);
      tmp[i] = out;
      uint32_t add = at(i + r + 1), sub = at(i - r);
      // The difference may be negative and wrap as unsigned, but the addition wraps back, so the
      // sum stays exact.
      for (int c = 0; c < 4; ++c) sum[c] += ((add >> (c * 8)) & 0xff) - ((sub >> (c * 8)) & 0xff);
    }
    for (int i = 0; i < count; ++i) line[static_cast<size_t>(i) * step] = tmp[i];
  }
}

void blurSurface(cairo_surface_t* surface, double radius) {
  // Three passes of half-width r spread a pixel by 3r, and blurredLayer's margin is sized to hold
  // that. A radius of 2.4 gives r = 2, a window of five pixels.
  int r = std::max(1, static_cast<int>(std::lround(radius * 0.9)));
  // Cairo requires a flush before its pixels are touched directly and mark_dirty afterwards;
  // otherwise pending drawing or cached copies could disagree with the data.
  cairo_surface_flush(surface);
  int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
  // Steps between rows are counted in 32-bit pixels and come from the stride, since rows may be
  // padded beyond the width. The surface must therefore use a four-byte pixel format.
  int stride = cairo_image_surface_get_stride(surface) / 4;
  uint32_t* px = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface));
  std::vector<uint32_t> tmp;
  for (int pass = 0; pass < 3; ++pass) {
    boxPass(px, w, h, 1, stride, r, tmp);
    boxPass(px, h, w, stride, 1, r, tmp);
  }
  cairo_surface_mark_dirty(surface);
}

void blurredLayer(cairo_t* cr, double radius, double dx, double dy, double alpha,
                  const std::function<void(cairo_t*)>& draw) {
  // Record first, then blur only the inked area: shadows of small shapes on
  // big pictures stay cheap.
  cairo_surface_t* record = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
  cairo_t* rc = cairo_create(record);
  cairo_matrix_t m;
  cairo_get_matrix(cr, &m);
  // Copying the matrix lets the callback draw in the caller's coordinates while the ink extents
  // come out in the target's device pixels. The target has to be an image surface, because its
  // size is read below.
  cairo_set_matrix(rc, &m);
  draw(rc);
  cairo_destroy(rc);
  double ex, ey, ew, eh;
  cairo_recording_surface_ink_extents(record, &ex, &ey, &ew, &eh);
  cairo_surface_t* target = cairo_get_target(cr);
  const int tw = cairo_image_surface_get_width(target), th = cairo_image_surface_get_height(target);
  const double margin = 3 * radius + 2;
  // The layer covers the ink plus margin, limited to the target plus margin, so ink just outside
  // the picture can still blur into it. With a target 100 wide, radius 4 and ink from 90 to 110,
  // the margin is 14 and the layer runs from 76 to 114.
  int x0 = std::max(-static_cast<int>(margin), static_cast<int>(std::floor(ex - margin)));
  int y0 = std::max(-static_cast<int>(margin), static_cast<int>(std::floor(ey - margin)));
  int x1 = std::min(tw + static_cast<int>(margin), static_cast<int>(std::ceil(ex + ew + margin)));
  int y1 = std::min(th + static_cast<int>(margin), static_cast<int>(std::ceil(ey + eh + margin)));
  if (x1 > x0 && y1 > y0) {
    cairo_surface_t* layer = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, x1 - x0, y1 - y0);
    cairo_t* lc = cairo_create(layer);
    cairo_set_source_surface(lc, record, -x0, -y0);
    cairo_paint(lc);
    cairo_destroy(lc);
    blurSurface(layer, radius);
    // The shift arrives in the caller's units and must be converted before the matrix is reset: at
    // scale 2, a dy of 3 moves the layer 6 pixels. The blur radius is not converted and stays in
    // device pixels.
    cairo_user_to_device_distance(cr, &dx, &dy);
    cairo_save(cr);
    // The layer already holds device pixels, so the caller's transform must not apply twice. The
    // caller's clip still limits the result.
    cairo_identity_matrix(cr);
    cairo_set_source_surface(cr, layer, x0 + dx, y0 + dy);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
    cairo_surface_destroy(layer);
  }
  cairo_surface_destroy(record);
}

// The silhouette is filled opaque, and alpha is applied once when the blurred layer is composited.
void softShadow(cairo_t* cr, const PathFn& path, double dx, double dy, double blur, double alpha, Rgb color) {
  blurredLayer(cr, blur, dx, dy, alpha, [&](cairo_t* c) {
    path(c);
    setColor(c, color);
    cairo_fill(c);
  });
}

void glow(cairo_t* cr, const PathFn& path, Rgb color, double blur, double alpha) {
  softShadow(cr, path, 0, 0, blur, alpha, color);
}

void highlight(cairo_t* cr, const PathFn& clip, const Box& b, double strength, bool sparkle) {
  cairo_save(cr);
  clip(cr);
  cairo_clip(cr);
  // The tilted oval is built under its own matrix, which is undone before filling so that the
  // gradient runs straight down in box coordinates. On a 100 x 100 box the oval is centred at (42,
  // 27) with half-axes 32 and 17, its right end raised.
  cairo_save(cr);
  cairo_translate(cr, b.x + 0.42 * b.w, b.y + 0.27 * b.h);
  cairo_rotate(cr, deg(-22));
  cairo_scale(cr, 0.32 * b.w, 0.17 * b.h);
  circle(cr, 0, 0, 1);
  cairo_restore(cr);
  fillWith(cr, linear(0, b.y + 0.08 * b.h, 0, b.y + 0.46 * b.h, {{0, {1, 1, 1}, strength}, {1, {1, 1, 1}, 0.0}}));
  cairo_restore(cr);
  // Drawn after the clip is lifted, so the dot keeps its full round shape even where it crosses
  // the outline.
  if (sparkle) sparkleDot(cr, b.x + 0.26 * b.w, b.y + 0.25 * b.h, 0.05 * b.w);
}

void sparkleDot(cairo_t* cr, double cx, double cy, double r) {
  cairo_save(cr);
  circle(cr, cx, cy, r);
  fillWith(cr, radial(cx, cy, 0, r, {{0, {1, 1, 1}, 0.95}, {1, {1, 1, 1}, 0.0}}));
  cairo_restore(cr);
}

// Works from back to front: outer rim for compound shapes, body, clip, inner rim for simple ones,
// bounce light, details, highlight. Filling, stroking and clipping each consume the path, so it is
// rebuilt every time and the context should hold no leftover path on entry.
void glossyFill(cairo_t* cr, const PathFn& path, Rgb base, const Box& b, const GlossStyle& style,
                const std::function<void(cairo_t*)>& details) {
  double reach = std::max(b.w, b.h) * 0.62;
  cairo_save(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // Stroked at twice the rim width before the body, which then covers the inner half together with
  // the seams between overlapping parts.
  if (style.compound) {
    path(cr);
    cairo_set_line_width(cr, style.rim * 2);
    setColor(cr, deepen(base, 0.55), 0.9);
    cairo_stroke(cr);
  }
  path(cr);
  // The gradient starts from a point up and to the left, but its outer circle is centred on the
  // box, so the light falls off towards the lower right. For a 100 x 80 box the reach is 62, and
  // anything farther out keeps the darkest stop.
  fillWith(cr, radial(b.x + 0.36 * b.w, b.y + 0.3 * b.h, 0, b.cx(), b.cy(), reach,
                      {{0, lighter(base, 0.42)}, {0.5, base}, {1, deepen(base, style.shade * 1.25)}}));
  path(cr);
  cairo_clip(cr);
  if (!style.compound) {
    // Rim: stroke clipped to the shape so only its inner half shows.
    path(cr);
    cairo_set_line_width(cr, style.rim * 2);
    setColor(cr, deepen(base, 0.55), 0.9);
    cairo_stroke(cr);
  }
  // Bounce light on the lower right edge.
  path(cr);
  fillWith(cr, radial(b.x + 0.8 * b.w, b.y + 0.85 * b.h, 0, b.w * 0.45,
                      {{0, lighter(base, 0.35), 0.35}, {1, lighter(base, 0.35), 0.0}}));
  if (details) details(cr);
  cairo_restore(cr);
  // The highlight sets its own clip, so it comes after the restore; its sparkle would otherwise be
  // cut at the outline.
  highlight(cr, path, b, style.highlight, style.sparkle);
}

void sparkleStar(cairo_t* cr, double cx, double cy, double r, double alpha) {
  cairo_save(cr);
  circle(cr, cx, cy, r * 1.1);
  fillWith(cr, radial(cx, cy, 0, r * 1.1, {{0, {1, 1, 1}, 0.7 * alpha}, {1, {1, 1, 1}, 0.0}}));
  cairo_move_to(cr, cx, cy - r);
  // Both control points coincide near the centre, which pulls each side inwards and leaves four
  // thin spikes.
  cairo_curve_to(cr, cx + r * 0.1, cy - r * 0.1, cx + r * 0.1, cy - r * 0.1, cx + r, cy);
  cairo_curve_to(cr, cx + r * 0.1, cy + r * 0.1, cx + r * 0.1, cy + r * 0.1, cx, cy + r);
  cairo_curve_to(cr, cx - r * 0.1, cy + r * 0.1, cx - r * 0.1, cy + r * 0.1, cx - r, cy);
  cairo_curve_to(cr, cx - r * 0.1, cy - r * 0.1, cx - r * 0.1, cy - r * 0.1, cx, cy - r);
  cairo_close_path(cr);
  cairo_set_source_rgba(cr, 1, 1, 1, alpha);
  cairo_fill(cr);
  cairo_restore(cr);
}

static Pt cubic(Pt a, Pt b, Pt c, Pt d, double t) {
  double u = 1 - t;
  return {u * u * u * a.x + 3 * u * u * t * b.x + 3 * u * t * t * c.x + t * t * t * d.x,
          u * u * u * a.y + 3 * u * u * t * b.y + 3 * u * t * t * c.y + t * t * t * d.y};
}

// Samples the chain into centre points, unit normals and half-widths. It needs at least one full
// segment of four control points; points left over after the last full segment are ignored.
Tube tubeAlong(const std::vector<Pt>& ctrl, double w0, double w1) {
  Tube t;
  const int perSegment = 32;
  const size_t segments = (ctrl.size() - 1) / 3;
  for (size_t s = 0; s < segments; ++s)
    for (int i = s == 0 ? 0 : 1; i <= perSegment; ++i)
      t.centre.push_back(cubic(ctrl[3 * s], ctrl[3 * s + 1], ctrl[3 * s + 2], ctrl[3 * s + 3], double(i) / perSegment));
  const size_t n = t.centre.size();
  for (size_t i = 0; i < n; ++i) {
    // The direction comes from the neighbours on both sides, or one side at the ends, and is
    // turned a quarter to give the normal. Those neighbours must not coincide, because their
    // distance is a divisor.
    Pt a = t.centre[i == 0 ? 0 : i - 1], b = t.centre[i + 1 < n ? i + 1 : n - 1];
    double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
    t.normal.push_back({-dy / len, dx / len});
    // The taper follows the sample index, not the distance, so each segment takes an equal share
    // of the width change however long it is.
    t.width.push_back(w0 + (w1 - w0) * double(i) / double(n - 1));
  }
  return t;
}

void tubePath(cairo_t* cr, const Tube& t, bool roundStart) {
  const size_t n = t.centre.size();
  // A half circle from one side to the other around `c`, bulging along `out`.
  auto cap = [&](Pt c, Pt from, Pt out, double w) {
    // The end points k = 0 and k = 12 are left out because the sides of the tube already supply
    // them.
    for (int k = 1; k < 12; ++k) {
      double a = kPi * k / 12;
      cairo_line_to(cr, c.x + w * (from.x * std::cos(a) + out.x * std::sin(a)),
                    c.y + w * (from.y * std::cos(a) + out.y * std::sin(a)));
    }
  };
  cairo_new_sub_path(cr);
  for (size_t i = 0; i < n; ++i)
    cairo_line_to(cr, t.centre[i].x + t.normal[i].x * t.width[i], t.centre[i].y + t.normal[i].y * t.width[i]);
  Pt nEnd = t.normal[n - 1];
  // Turning the normal this way recovers the forward direction, so the cap bulges beyond the end.
  // The start cap uses the opposite turn and bulges backwards; without it, closing the path leaves
  // a flat end.
  cap(t.centre[n - 1], nEnd, {nEnd.y, -nEnd.x}, t.width[n - 1]);
  for (size_t i = n; i-- > 0;)
    cairo_line_to(cr, t.centre[i].x - t.normal[i].x * t.width[i], t.centre[i].y - t.normal[i].y * t.width[i]);
  if (roundStart) {
    Pt nStart = t.normal[0];
    cap(t.centre[0], {-nStart.x, -nStart.y}, {-nStart.y, nStart.x}, t.width[0]);
  }
  cairo_close_path(cr);
}

void drupelets(cairo_t* cr, double cx, double cy, double extent, double bead, Rgb base) {
  // Spacing slightly under a bead's diameter, with rows closer still, packs the beads like a
  // honeycomb. A bead of 5 gives columns 9.8 apart and rows 8.6 apart.
  const double dx = 2 * bead * 0.98, dy = 2 * bead * 0.86;
  const int rows = static_cast<int>(std::ceil(extent / dy)), cols = static_cast<int>(std::ceil(extent / dx)) + 1;
  for (int row = -rows; row <= rows; ++row) {
    for (int col = -cols; col <= cols; ++col) {
      // Odd rows move half a column, including negative ones, where the remainder is -1 and still
      // counts as true. The extra column in cols leaves room for that shift.
      double x = cx + (col + (row % 2 ? 0.5 : 0)) * dx, y = cy + row * dy;
      if (std::hypot(x - cx, y - cy) <= extent) drupelet(cr, x, y, bead, base);
    }
  }
}

void drupelet(cairo_t* cr, double x, double y, double bead, Rgb base) {
  circle(cr, x, y, bead * 0.92);
  // The middle stop is fully transparent, so the berry's own fill shows through between the lit
  // centre and the dark edge.
  fillWith(cr, radial(x - bead * 0.35, y - bead * 0.4, 0, x, y, bead,
                      {{0, lighter(base, 0.35), 0.55}, {0.6, base, 0.0}, {1, darker(base, 0.4), 0.45}}));
  circle(cr, x - bead * 0.32, y - bead * 0.36, bead * 0.22);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
  cairo_fill(cr);
}

static void selectFont(cairo_t* cr, double size) {
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, size);
}

void outlinedText(cairo_t* cr, const std::string& text, double cx, double cy, TextStyle style, double maxWidth) {
  cairo_save(cr);
  selectFont(cr, style.size);
  cairo_text_extents_t ext;
  cairo_text_extents(cr, text.c_str(), &ext);
  // The outline extends beyond the glyphs on both sides, so it is taken off the allowed width.
  // With maxWidth 200 and outline 6 there is room for 188; text 376 wide is halved, while its
  // outline shrinks only to 60%, or 3.6, to stay visible.
  double room = maxWidth > 0 ? maxWidth - 2 * style.outlineWidth : 0;
  if (room > 0 && ext.width > room) {
    double k = room / ext.width;
    style.size *= k;
    style.outlineWidth *= std::max(0.6, k);
    selectFont(cr, style.size);
    cairo_text_extents(cr, text.c_str(), &ext);
  }
  // Centres the inked box and not the advance width or baseline, so the bearings are subtracted.
  // This is why the text is measured again after shrinking.
  double x = cx - (ext.x_bearing + ext.width / 2), y = cy - (ext.y_bearing + ext.height / 2);
  styledPath(
      cr,
      [&](cairo_t* c) {
        // The font is set inside the callback because the shadow pass runs it on a separate
        // context that does not inherit it.
        selectFont(c, style.size);
        cairo_move_to(c, x, y);
        cairo_text_path(c, text.c_str());
      },
      style);
  cairo_restore(cr);
}

void styledPath(cairo_t* cr, const PathFn& path, const TextStyle& style) {
  cairo_save(cr);
  cairo_new_path(cr);
  path(cr);
  double x0, y0, x1, y1;
  // The extents are those of the bare glyphs, without outline or halo, and they anchor both the
  // colour gradient and the gloss.
  cairo_fill_extents(cr, &x0, &y0, &x1, &y1);
  cairo_new_path(cr);
  const double outer = style.outlineWidth + style.halo;
  if (style.shadow > 0) {
    // The shadow uses the full silhouette, halo included. At size 48 it is blurred by 2.4 and
    // lowered by 3.36.
    blurredLayer(cr, std::max(1.5, style.size * 0.05), 0, style.size * 0.07, style.shadow, [&](cairo_t* c) {
      path(c);
      cairo_set_line_width(c, outer * 2);
      cairo_set_line_join(c, CAIRO_LINE_JOIN_ROUND);
      cairo_set_source_rgb(c, 0, 0, 0);
      cairo_stroke_preserve(c);
      cairo_fill(c);
    });
  }
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  if (style.halo > 0) {
    path(cr);
    cairo_set_line_width(cr, outer * 2);
    setColor(cr, style.haloColor);
    cairo_stroke(cr);
  }
  path(cr);
  // Half of a centred stroke falls inside the glyph and is covered by the fill that follows, so
  // doubling the width leaves exactly outlineWidth visible. The path is kept through both steps to
  // serve as the gloss clip.
  cairo_set_line_width(cr, style.outlineWidth * 2);
  setColor(cr, style.outline);
  cairo_stroke_preserve(cr);
  fillWith(cr, linear(0, y0, 0, y1, {{0, style.top}, {1, style.bottom}}), true);
  if (style.gloss) {
    cairo_clip(cr);
    cairo_rectangle(cr, x0 - 4, y0 - 4, x1 - x0 + 8, (y1 - y0) * 0.48 + 4);
    fillWith(cr, linear(0, y0, 0, y0 + (y1 - y0) * 0.5, {{0, {1, 1, 1}, 0.55}, {1, {1, 1, 1}, 0.08}}));
  }
  // Cairo's save and restore do not cover the path, so without this the glyphs would leak into the
  // caller's next drawing when gloss is off.
  cairo_new_path(cr);
  cairo_restore(cr);
}

void plainText(cairo_t* cr, const std::string& text, double cx, double cy, double size, Rgb color, double alpha) {
  cairo_save(cr);
  selectFont(cr, size);
  cairo_text_extents_t ext;
  cairo_text_extents(cr, text.c_str(), &ext);
  cairo_move_to(cr, cx - (ext.x_bearing + ext.width / 2), cy - (ext.y_bearing + ext.height / 2));
  setColor(cr, color, alpha);
  cairo_show_text(cr, text.c_str());
  cairo_restore(cr);
}

double Random::next() {
  // A linear congruential step that wraps at 32 bits. The result uses the upper 24 bits, as the
  // low ones repeat soonest, and its largest value is 16777215/16777216, just below 1. Changing a
  // constant changes every picture that draws on it.
  state_ = state_ * 1664525u + 1013904223u;
  return (state_ >> 8) / 16777216.0;
}

}  // namespace artgen
