#pragma once
// The small drawing toolkit every picture is made with: colours, shapes,
// gradients, soft shadows and glows, gloss and outlined text. Keeping these
// in one place is what makes the whole set look lit the same way.
#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace artgen {

struct Rgb {
  double r, g, b;
};

Rgb hex(uint32_t rgb);
Rgb mix(Rgb a, Rgb b, double t);
Rgb lighter(Rgb c, double t);  // towards white
Rgb darker(Rgb c, double t);   // towards black
// Towards a warm, deeper version of the colour: shadows on sweets glow
// orange-brown rather than turning grey.
Rgb deepen(Rgb c, double t);
void setColor(cairo_t* cr, Rgb c, double alpha = 1.0);

struct Pt {
  double x, y;
};

struct Box {
  double x, y, w, h;
  double cx() const { return x + w / 2; }
  double cy() const { return y + h / 2; }
};

// Builds a path on the context (no fill, no stroke).
using PathFn = std::function<void(cairo_t*)>;

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void roundedRect(cairo_t* cr, const Box& b, double r);
void roundedPolygon(cairo_t* cr, const std::vector<Pt>& pts, double radius);
std::vector<Pt> regularPolygon(double cx, double cy, double r, int n, double rotationDeg);
std::vector<Pt> starPoints(double cx, double cy, double rOuter, double rInner, int points, double rotationDeg);
void heartPath(cairo_t* cr, double cx, double cy, double size);
void circle(cairo_t* cr, double cx, double cy, double r);
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
// A berry's outline: an oval with `bumps` drupelet bumps of relative
// `depth` around it; `egg` > 0 makes it fuller at the top.
void bumpyOval(cairo_t* cr, double cx, double cy, double rx, double ry, int bumps, double depth, double egg = 0);

// Gradients: stops are (offset, colour, alpha).
struct Stop {
  double at;
  Rgb color;
  double alpha = 1.0;
};
cairo_pattern_t* linear(double x0, double y0, double x1, double y1, std::initializer_list<Stop> stops);
cairo_pattern_t* radial(double cx, double cy, double r0, double r1, std::initializer_list<Stop> stops);
cairo_pattern_t* radial(double fx, double fy, double r0, double cx, double cy, double r1,
                        std::initializer_list<Stop> stops);
// Fills the current path with the pattern and releases it.
void fillWith(cairo_t* cr, cairo_pattern_t* pattern, bool preserve = false);
void paintWith(cairo_t* cr, cairo_pattern_t* pattern);

// Blurs an ARGB image in place (three box passes, close to a gaussian).
void blurSurface(cairo_surface_t* surface, double radius);

// Draws `draw` into a layer the size of the target, blurs it and composites
// it under the current transform, shifted by (dx, dy) device units.
void blurredLayer(cairo_t* cr, double radius, double dx, double dy, double alpha,
                  const std::function<void(cairo_t*)>& draw);
void softShadow(cairo_t* cr, const PathFn& path, double dx, double dy, double blur, double alpha,
                Rgb color = {0, 0, 0});
void glow(cairo_t* cr, const PathFn& path, Rgb color, double blur, double alpha);

// The shared lighting of every glossy piece: light from the top left, a
// darker rim, a soft highlight and a sparkle. `bounds` is the shape's box.
struct GlossStyle {
  double rim = 2.5;         // rim line width
  double highlight = 0.75;  // highlight strength
  bool sparkle = true;
  double shade = 0.38;    // how dark the far edge gets
  bool compound = false;  // a union of overlapping parts: the rim goes
                          // outside, under the fill, so inner seams vanish
};
// `details` runs clipped to the shape, after the body and before the highlight.
void glossyFill(cairo_t* cr, const PathFn& path, Rgb base, const Box& bounds, const GlossStyle& style = GlossStyle(),
                const std::function<void(cairo_t*)>& details = nullptr);
void highlight(cairo_t* cr, const PathFn& clip, const Box& bounds, double strength, bool sparkle);
// The small soft white dot of a glint; `highlight` puts one in the box's top-left.
void sparkleDot(cairo_t* cr, double cx, double cy, double r);
void sparkleStar(cairo_t* cr, double cx, double cy, double r, double alpha);
// A tube along a chain of cubic Bézier segments (`ctrl`: 1 + 3n points),
// its half-width going from `w0` to `w1`: tails and limbs.
struct Tube {
  std::vector<Pt> centre, normal;
  std::vector<double> width;
};
Tube tubeAlong(const std::vector<Pt>& ctrl, double w0, double w1);
// The tube's outline, round at the far end and, when asked, at the start.
void tubePath(cairo_t* cr, const Tube& t, bool roundStart = false);

// The beads of a raspberry: a staggered grid of lit bumps of radius `bead`
// within `extent` of (cx, cy). Callers clip it to the berry's outline.
void drupelets(cairo_t* cr, double cx, double cy, double extent, double bead, Rgb base);
// The light and shade of one bead, over a fill of `base`.
void drupelet(cairo_t* cr, double x, double y, double bead, Rgb base);

// Runs `draw` in a design space of dw x dh fitted (centred) into w x h.
template <typename F>
void fitted(cairo_t* cr, double w, double h, double dw, double dh, F draw) {
  double k = std::min(w / dw, h / dh);
  cairo_save(cr);
  cairo_translate(cr, (w - dw * k) / 2, (h - dh * k) / 2);
  cairo_scale(cr, k, k);
  draw(cr);
  cairo_restore(cr);
}

// Text in the game's bold rounded sans with a dark outline.
struct TextStyle {
  double size = 48;
  Rgb top = hex(0xFFF3B0);
  Rgb bottom = hex(0xFFB81C);
  Rgb outline = hex(0x5A2D0C);
  double outlineWidth = 6;
  double shadow = 0.35;
  bool gloss = true;
  double halo = 0;  // width of a second, light outline outside the first
  Rgb haloColor = {1, 1, 1};
};
// Shadow, outline, gradient fill and gloss for any text-like path.
void styledPath(cairo_t* cr, const PathFn& path, const TextStyle& style);
// Centres the text on (cx, cy), shrinking it to fit maxWidth when given.
void outlinedText(cairo_t* cr, const std::string& text, double cx, double cy, TextStyle style, double maxWidth = 0);
void plainText(cairo_t* cr, const std::string& text, double cx, double cy, double size, Rgb color, double alpha = 1.0);

// Deterministic pseudo-random numbers so every run draws the same pictures.
class Random {
 public:
  explicit Random(uint32_t seed) : state_(seed * 2654435761u + 12345u) {}
  double next();  // [0, 1)
  double range(double lo, double hi) { return lo + (hi - lo) * next(); }

 private:
  uint32_t state_;
};

constexpr double kPi = 3.14159265358979323846;
inline double deg(double d) { return d * kPi / 180.0; }

}  // namespace artgen
