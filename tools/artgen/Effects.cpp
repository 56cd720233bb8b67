/*
 * Draws round light effects in a size x size square from radial gradients that end at zero alpha,
 * so no hard rim shows.
 */
#include "Effects.h"

#include <cmath>

namespace artgen {

void drawGlowDot(cairo_t* cr, double size, Rgb color) {
  double c = size / 2;
  circle(cr, c, c, c);
  fillWith(cr, radial(c, c, 0, c,
                      {{0, {1, 1, 1}, 1.0}, {0.18, lighter(color, 0.5), 0.95}, {0.5, color, 0.45}, {1, color, 0.0}}));
}

void drawShine(cairo_t* cr, double size) {
  double c = size / 2;
  circle(cr, c, c, c);
  fillWith(cr, radial(c, c, 0, c, {{0, {1, 1, 1}, 0.6}, {0.4, hex(0xFFF6C8), 0.18}, {1, {1, 1, 1}, 0.0}}));
  sparkleStar(cr, c, c, c * 0.95, 1.0);
  cairo_save(cr);
  cairo_translate(cr, c, c);
  cairo_rotate(cr, kPi / 4);
  cairo_translate(cr, -c, -c);
  sparkleStar(cr, c, c, c * 0.5, 0.7);
  cairo_restore(cr);
}

// Each ray fills half of its slot: 12 rays give 15 degree wedges with 15 degree gaps. The wedges
// become the clip for one shared gradient disc, and the restore lifts that clip before the centre
// glow, which covers the gaps too.
void drawRays(cairo_t* cr, double size, Rgb color, int rays) {
  double c = size / 2;
  cairo_save(cr);
  for (int i = 0; i < rays; ++i) {
    double a0 = 2 * kPi * i / rays, a1 = a0 + kPi / rays;
    cairo_move_to(cr, c, c);
    cairo_arc(cr, c, c, c, a0, a1);
    cairo_close_path(cr);
  }
  cairo_clip(cr);
  circle(cr, c, c, c);
  fillWith(cr, radial(c, c, 0, c, {{0, lighter(color, 0.6), 0.95}, {0.45, color, 0.55}, {1, color, 0.0}}));
  cairo_restore(cr);
  circle(cr, c, c, c * 0.5);
  fillWith(cr, radial(c, c, 0, c * 0.5, {{0, {1, 1, 1}, 0.8}, {1, lighter(color, 0.5), 0.0}}));
}

}  // namespace artgen
