/*
 * Paints full-screen backdrops and pages of the level map with cairo, working from back to front
 * so that later shapes cover earlier ones. Small helpers draw sky, ridges, trees and flowers, and
 * the two public drawing functions stack them in order. The map is computed in the coordinates of
 * one long strip: path, grass tint and decorations depend on strip x and fixed seeds, and a page
 * merely shifts its window over them. Level positions are sampled from the same path curve, so
 * changing that curve moves road, scenery and buttons together.
 */
#include "Scenery.h"

#include <algorithm>
#include <cmath>

#include "Icons.h"
#include "Palette.h"

namespace artgen {

namespace {

// Stops are fractions of the height: with h = 1280, a stop at 0.55 lies at y = 704.
void sky(cairo_t* cr, double w, double h, std::initializer_list<Stop> stops) {
  cairo_rectangle(cr, 0, 0, w, h);
  fillWith(cr, linear(0, 0, 0, h, stops));
}

// The haze goes down first and the disc covers its middle. The haze gradient starts at 0.8 r,
// inside the disc, so no gap opens at the rim: r = 60 gives a haze from 48 to 192. The disc's
// bright spot sits up and to the left of its centre.
void sun(cairo_t* cr, double x, double y, double r, Rgb core, Rgb haze) {
  circle(cr, x, y, r * 3.2);
  fillWith(cr, radial(x, y, r * 0.8, r * 3.2, {{0, haze, 0.55}, {1, haze, 0.0}}));
  circle(cr, x, y, r);
  fillWith(cr, radial(x - r * 0.3, y - r * 0.3, 0, x, y, r, {{0, lighter(core, 0.6)}, {1, core}}));
}

// A rolling ridge; `ridge(x)` gives the top edge, so pieces drawn from the
// same function on neighbouring pictures meet exactly.
template <typename F>
void hills(cairo_t* cr, double x0, double x1, double bottom, F ridge, Rgb top, Rgb low) {
  // The outline starts at the bottom left, follows the ridge in steps of 4 and closes along the
  // bottom. Running up to x1 + 4 puts the last sample beyond x1 even when the width is no multiple
  // of 4: a width of 810 ends at sample 812.
  cairo_move_to(cr, x0, bottom);
  // Tracks the highest sampled point, since y grows downwards, so the gradient begins at the
  // crest.
  double minY = bottom;
  for (double x = x0; x <= x1 + 4; x += 4) {
    double y = ridge(x);
    minY = std::min(minY, y);
    cairo_line_to(cr, x, y);
  }
  cairo_line_to(cr, x1 + 4, bottom);
  cairo_close_path(cr);
  fillWith(cr, linear(0, minY, 0, bottom, {{0, top}, {1, low}}));
}

// Here x, y is the foot of the trunk. The tree is built in local units with up as negative y and
// then scaled by s; the crown tops out at -150, so s = 0.55 gives a tree about 82 high.
void tree(cairo_t* cr, double x, double y, double s, Rgb leaves, Rgb fruit, uint32_t seed) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, s, s);
  // The inner save flattens the circle into a ground shadow. Cairo keeps the current path across a
  // restore, so the ellipse survives while the squashed scale is gone before the trunk is drawn.
  cairo_save(cr);
  cairo_scale(cr, 1, 0.3);
  circle(cr, 0, 0, 46);
  cairo_restore(cr);
  setColor(cr, {0, 0, 0}, 0.16);
  cairo_fill(cr);
  PathFn trunk = [](cairo_t* c) {
    cairo_move_to(c, -9, 0);
    cairo_curve_to(c, -6, -30, -8, -50, -6, -70);
    cairo_line_to(c, 6, -70);
    cairo_curve_to(c, 8, -50, 6, -30, 9, 0);
    cairo_close_path(c);
  };
  glossyFill(cr, trunk, hex(0x9A6234), {-9, -70, 18, 70}, GlossStyle{1.5, 0.2, false, 0.4});
  PathFn crown = [](cairo_t* c) {
    circle(c, -26, -84, 32);
    circle(c, 26, -86, 32);
    circle(c, 0, -112, 38);
    circle(c, 0, -78, 34);
  };
  // The crown is four overlapping circles. The winding rule merges them, where even-odd would
  // leave holes in the overlaps. The outer restore puts the old rule back.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  glossyFill(cr, crown, leaves, {-58, -150, 116, 104}, GlossStyle{2, 0.35, false, 0.35, true});
  // The seed fixes where the fruit hangs, so a tree drawn again with the same seed looks the same.
  // That matters for trees that straddle two map pages.
  Random rnd(seed);
  for (int i = 0; i < 6; ++i) {
    double fx = rnd.range(-40, 40), fy = rnd.range(-130, -70);
    PathFn f = [=](cairo_t* c) { circle(c, fx, fy, 6.5); };
    glossyFill(cr, f, fruit, {fx - 6.5, fy - 6.5, 13, 13}, GlossStyle{1, 0.9, false, 0.3});
  }
  cairo_restore(cr);
}

// Built like the tree: local units with the foot at the origin, a flattened shadow, a merged body,
// then seeded berries on top. The rounded bar in the body fills the gaps between the circles at
// ground level.
void bush(cairo_t* cr, double x, double y, double s, Rgb leaves, Rgb berries, uint32_t seed) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, s, s);
  cairo_save(cr);
  cairo_scale(cr, 1, 0.3);
  circle(cr, 0, 0, 40);
  cairo_restore(cr);
  setColor(cr, {0, 0, 0}, 0.14);
  cairo_fill(cr);
  PathFn body = [](cairo_t* c) {
    circle(c, -20, -18, 20);
    circle(c, 18, -18, 22);
    circle(c, 0, -32, 24);
    roundedRect(c, -38, -22, 76, 22, 11);
  };
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  glossyFill(cr, body, leaves, {-40, -56, 80, 56}, GlossStyle{1.5, 0.3, false, 0.35, true});
  Random rnd(seed);
  for (int i = 0; i < 5; ++i) {
    double bx = rnd.range(-28, 28), by = rnd.range(-42, -10);
    PathFn b = [=](cairo_t* c) { circle(c, bx, by, 5); };
    glossyFill(cr, b, berries, {bx - 5, by - 5, 10, 10}, GlossStyle{1, 0.9, false, 0.3});
  }
  cairo_restore(cr);
}

// Five petals are placed 72 degrees apart, the first straight up, and filled as one path.
// Neighbouring centres are about 4.9 s apart and the petals are 6.8 s wide, so they overlap and
// need the winding rule in force. The yellow middle covers their inner ends.
void flower(cairo_t* cr, double x, double y, double s, Rgb petals) {
  for (int i = 0; i < 5; ++i) {
    double a = deg(72 * i - 90);
    circle(cr, x + std::cos(a) * 4.2 * s, y + std::sin(a) * 4.2 * s, 3.4 * s);
  }
  setColor(cr, petals);
  cairo_fill(cr);
  circle(cr, x, y, 2.4 * s);
  setColor(cr, hex(0xFFD23F));
  cairo_fill(cr);
}

// The three blades start 3 s apart and fan out to 8 s at the tips; the middle one stays upright.
// The round line cap is left set on the context.
void grassTuft(cairo_t* cr, double x, double y, double s, Rgb color) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int k = -1; k <= 1; ++k) {
    cairo_move_to(cr, x + k * 3 * s, y);
    cairo_curve_to(cr, x + k * 3 * s, y - 6 * s, x + k * 6 * s, y - 10 * s, x + k * 8 * s, y - 13 * s);
  }
  cairo_set_line_width(cr, 2.2 * s);
  setColor(cr, color);
  cairo_stroke(cr);
}

// The random draws run in a fixed order of x, y, radius and opacity, so adding a draw would move
// the stars that follow. One star in nine also gets a sparkle: a count of 170 gives 19 of them.
void stars(cairo_t* cr, double w, double h, uint32_t seed, int count) {
  Random rnd(seed);
  for (int i = 0; i < count; ++i) {
    double x = rnd.range(0, w), y = rnd.range(0, h), r = rnd.range(0.8, 2.4);
    circle(cr, x, y, r);
    cairo_set_source_rgba(cr, 1, 1, 0.9, rnd.range(0.5, 1.0));
    cairo_fill(cr);
    if (i % 9 == 0) sparkleStar(cr, x, y, r * 4, 0.9);
  }
}

void cloudAt(cairo_t* cr, double x, double y, double w, double alpha) {
  // The cloud is flattened in a group before the opacity is applied, otherwise its overlapping
  // parts would show through one another. Popping the group also undoes the translate.
  cairo_push_group(cr);
  cairo_translate(cr, x, y);
  drawCloud(cr, w, w / 2);
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, alpha);
}

// Size grows with y, from 0.6 at the top edge to 1.5 at the bottom, which suggests depth. A third
// of the items are grass tufts. The call needs bottom above top in value and at least one colour,
// because the code divides by their difference and by the colour count.
void flowerMeadow(cairo_t* cr, double w, double top, double bottom, uint32_t seed, int count,
                  std::initializer_list<uint32_t> colours, Rgb grass) {
  Random rnd(seed);
  // An initializer_list cannot be indexed, hence the copy into a vector.
  std::vector<uint32_t> pick(colours);
  for (int i = 0; i < count; ++i) {
    double y = rnd.range(top, bottom), x = rnd.range(0, w);
    double s = 0.6 + (y - top) / (bottom - top) * 0.9;
    if (i % 3 == 0)
      grassTuft(cr, x, y, s * 1.3, grass);
    else
      flower(cr, x, y, s, hex(pick[i % pick.size()]));
  }
}

}  // namespace

// Vertical positions of hills and plants are mostly fractions of h, but many x positions are
// fixed: the last small orchard tree stands at x = 780. Check these when drawing at another width.
// Within a scene the order of calls is the depth order.
void drawBackdrop(cairo_t* cr, double w, double h, Scene scene) {
  // Returns a ridge made of two sine waves around a base height. The parameters are captured by
  // value because the returned function outlives this call. The first meadow ridge strays at most
  // 40 + 18 = 58 from its base.
  auto ridge = [](double base, double a1, double f1, double p1, double a2, double f2, double p2) {
    return [=](double x) { return base + a1 * std::sin(x * f1 + p1) + a2 * std::sin(x * f2 + p2); };
  };
  switch (scene) {
    case Scene::Meadow:
      sky(cr, w, h, {{0, hex(0x8FD3FF)}, {0.55, hex(0xD8F1FF)}, {1, hex(0xFFF6E0)}});
      sun(cr, w * 0.8, h * 0.1, 60, hex(0xFFF2A8), hex(0xFFF6C8));
      cloudAt(cr, 30, 150, 260, 0.9);
      cloudAt(cr, 470, 300, 220, 0.8);
      cloudAt(cr, 120, 480, 180, 0.6);
      hills(cr, 0, w, h, ridge(h * 0.66, 40, 0.008, 0.5, 18, 0.021, 2), hex(0xB5E68A), hex(0x8CCB63));
      hills(cr, 0, w, h, ridge(h * 0.76, 34, 0.006, 2.4, 14, 0.017, 1), hex(0x8ED86A), hex(0x6BBF4E));
      hills(cr, 0, w, h, ridge(h * 0.87, 26, 0.009, 4.1, 10, 0.02, 0.3), hex(0x7BCB5C), hex(0x4FA63E));
      flowerMeadow(cr, w, h * 0.8, h - 10, 21, 90, {0xFFFFFF, 0xFF8FB1, 0xFFD23F, 0xB388FF}, hex(0x4C9E3A));
      break;
    case Scene::Orchard:
      sky(cr, w, h, {{0, hex(0x7CC6F6)}, {0.6, hex(0xCFEFFF)}, {1, hex(0xFFF1D2)}});
      sun(cr, w * 0.18, h * 0.12, 55, hex(0xFFE58A), hex(0xFFF1C0));
      cloudAt(cr, 380, 170, 280, 0.85);
      cloudAt(cr, -60, 380, 230, 0.7);
      hills(cr, 0, w, h, ridge(h * 0.62, 30, 0.007, 1.4, 14, 0.02, 0), hex(0xA8DC7E), hex(0x86C460));
      // The alternating 20 unit offset breaks up the row, and seeds 40 to 45 give the trees
      // different fruit positions.
      for (int i = 0; i < 6; ++i)
        tree(cr, 40 + i * 148, h * 0.64 + (i % 2) * 20, 0.55, hex(0x5DB84A), palette::candy(2), 40 + i);
      hills(cr, 0, w, h, ridge(h * 0.74, 30, 0.006, 3.0, 12, 0.019, 1), hex(0x92D66C), hex(0x6DBE50));
      tree(cr, 70, h * 0.8, 1.0, hex(0x4FAE45), hex(0xFF9F1C), 7);
      tree(cr, 720, h * 0.82, 1.1, hex(0x4FAE45), palette::candy(2), 8);
      hills(cr, 0, w, h, ridge(h * 0.88, 22, 0.01, 0.7, 9, 0.023, 2), hex(0x7CCB5C), hex(0x4FA63E));
      bush(cr, 220, h * 0.95, 1.2, hex(0x3E9B3E), hex(0xE63946), 3);
      bush(cr, 560, h * 0.97, 1.3, hex(0x3E9B3E), hex(0x8E44AD), 4);
      flowerMeadow(cr, w, h * 0.9, h - 6, 22, 40, {0xFFFFFF, 0xFFD23F}, hex(0x4C9E3A));
      break;
    case Scene::Sunset:
      sky(cr, w, h, {{0, hex(0x5B4BA8)}, {0.35, hex(0xE66F9C)}, {0.62, hex(0xFFB26B)}, {1, hex(0xFFE2A8)}});
      // The sun is painted before the ridge around 0.64 h, so that ridge can hide the lower part
      // of the disc.
      sun(cr, w * 0.5, h * 0.6, 90, hex(0xFFE08A), hex(0xFFB36B));
      cloudAt(cr, 40, 240, 240, 0.35);
      cloudAt(cr, 480, 360, 260, 0.3);
      hills(cr, 0, w, h, ridge(h * 0.64, 36, 0.007, 0.2, 16, 0.02, 1), hex(0xB0629A), hex(0x8E4F8A));
      hills(cr, 0, w, h, ridge(h * 0.75, 30, 0.006, 2.0, 12, 0.018, 2), hex(0x83427E), hex(0x6A3670));
      tree(cr, 660, h * 0.78, 0.9, hex(0x5A2E66), hex(0xE85D75), 9);
      hills(cr, 0, w, h, ridge(h * 0.87, 24, 0.01, 3.3, 8, 0.022, 0.5), hex(0x5E2C63), hex(0x3E1D48));
      break;
    case Scene::Night:
      sky(cr, w, h, {{0, hex(0x0E1440)}, {0.5, hex(0x2A2F7A)}, {1, hex(0x5A3E8C)}});
      // Stars fill the upper 70 percent; the first ridge, based at 0.68 h, is painted later and
      // covers the low ones it meets.
      stars(cr, w, h * 0.7, 33, 170);
      {
        // A crescent moon: the lit disc minus an offset one.
        const double mx = w * 0.76, my = h * 0.14, mr = 52;
        circle(cr, mx, my, mr * 3);
        fillWith(cr, radial(mx, my, mr, mr * 3, {{0, hex(0x8FA4FF), 0.35}, {1, hex(0x8FA4FF), 0.0}}));
        cairo_save(cr);
        // Even-odd keeps the areas that lie in exactly one of the two discs, which includes a
        // sliver of the offset disc outside the moon. Filling just the moon disc through this clip
        // drops that sliver. The restore then removes the clip, or the hills would be cut to it.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        circle(cr, mx, my, mr);
        circle(cr, mx + 24, my - 16, mr * 0.9);
        cairo_clip(cr);
        circle(cr, mx, my, mr);
        fillWith(cr, radial(mx - 20, my + 10, 0, mx, my, mr, {{0, hex(0xFFFBE8)}, {1, hex(0xFFE9A8)}}));
        cairo_restore(cr);
      }
      hills(cr, 0, w, h, ridge(h * 0.68, 34, 0.007, 1.0, 14, 0.02, 2), hex(0x33407E), hex(0x27306A));
      hills(cr, 0, w, h, ridge(h * 0.79, 28, 0.006, 2.6, 12, 0.018, 0), hex(0x27336A), hex(0x1D2656));
      hills(cr, 0, w, h, ridge(h * 0.9, 20, 0.01, 0.4, 8, 0.023, 1), hex(0x1B2350), hex(0x121838));
      {
        // Small glows over the finished hills. A radial gradient is tied to its centre, so a new
        // one is made for each glow.
        Random rnd(5);
        for (int i = 0; i < 26; ++i) {
          double x = rnd.range(0, w), y = rnd.range(h * 0.7, h * 0.98);
          circle(cr, x, y, 10);
          fillWith(cr, radial(x, y, 0, 10, {{0, hex(0xFFF7A0), 0.9}, {1, hex(0xFFF7A0), 0.0}}));
        }
      }
      break;
    case Scene::Menu:
      sky(cr, w, h, {{0, hex(0x6EC6FF)}, {0.5, hex(0xBFE8FF)}, {1, hex(0xFFF3D6)}});
      sun(cr, w * 0.85, h * 0.08, 70, hex(0xFFF2A8), hex(0xFFF6C8));
      cloudAt(cr, -40, 90, 300, 0.95);
      cloudAt(cr, 520, 420, 260, 0.85);
      hills(cr, 0, w, h, ridge(h * 0.6, 40, 0.006, 1.0, 16, 0.02, 0), hex(0xB5E68A), hex(0x8CCB63));
      for (int i = 0; i < 5; ++i)
        tree(cr, 90 + i * 160, h * 0.62 + (i % 2) * 16, 0.5, hex(0x5DB84A), palette::candy(2), 60 + i);
      hills(cr, 0, w, h, ridge(h * 0.72, 30, 0.007, 2.2, 14, 0.02, 1), hex(0x9ADB70), hex(0x74C455));
      tree(cr, 60, h * 0.84, 1.35, hex(0x4FAE45), palette::candy(2), 1);
      tree(cr, 750, h * 0.86, 1.25, hex(0x4FAE45), hex(0xFF9F1C), 2);
      hills(cr, 0, w, h, ridge(h * 0.86, 26, 0.009, 0.3, 10, 0.02, 2), hex(0x84D062), hex(0x56AC42));
      bush(cr, 200, h * 0.93, 1.4, hex(0x3E9B3E), hex(0xE63946), 5);
      bush(cr, 420, h * 0.97, 1.2, hex(0x3E9B3E), hex(0x3A86FF), 6);
      bush(cr, 620, h * 0.94, 1.4, hex(0x3E9B3E), hex(0x8E44AD), 7);
      flowerMeadow(cr, w, h * 0.88, h - 6, 23, 60, {0xFFFFFF, 0xFF8FB1, 0xFFD23F}, hex(0x4C9E3A));
      break;
  }
}

namespace {

// Eight pages of 1100 give a strip 8800 wide.
const double kMapWidth = MapLayout::kPages * MapLayout::kPageWidth;

// Centre line of the path, in picture coordinates (y down).
double pathY(double x) {
  // The two waves have periods of 1200 and 480, so the road repeats after 2400. Its height stays
  // within 700 plus or minus 430. Decorations, drawing and level positions all call this function.
  return 700 + 350 * std::sin(2 * kPi * x / 1200 + 0.4) + 80 * std::sin(2 * kPi * x / 480 + 1.3);
}

// Nine keys bound eight spans, one per page. At x = 1650, t is 1.5, halfway between keys 1 and 2.
// The index stops at 7 so that the right end, t = 8, still reads keys 7 and 8 and not past the
// array. The clamp serves x values outside the strip.
Rgb grassAt(double x) {
  const uint32_t keys[] = {0x9AD66E, 0x86CF62, 0xA9CF58, 0x7FCB7A, 0x8FD46C, 0xB0D262, 0x84CC74, 0x9AD66E, 0x9AD66E};
  double t = std::clamp(x / kMapWidth, 0.0, 1.0) * 8;
  int i = std::min(7, static_cast<int>(t));
  return mix(hex(keys[i]), hex(keys[i + 1]), t - i);
}

// One item on the map in strip coordinates, with y growing downwards. The seed carries its own
// random details, so drawing it does not depend on which other items were drawn before.
struct Decoration {
  enum Kind { Tree, Bush, Flowers, Pond, Rock } kind;
  double x, y, s;
  uint32_t seed;
};

// Builds the list for the whole strip from one fixed seed, so an item crossing a page border
// appears identically on both pages. The number of random draws depends on earlier outcomes, so a
// changed range or test rearranges what follows.
std::vector<Decoration> mapDecorations() {
  std::vector<Decoration> out;
  Random rnd(2024);
  for (double x = 30; x < kMapWidth; x += rnd.range(45, 85)) {
    for (int side = -1; side <= 1; side += 2) {
      if (rnd.next() < 0.2) continue;
      double off = rnd.range(115, 480);
      double y = pathY(x) + side * off;
      if (y < 290 || y > 1260) continue;
      bool clear = true;
      // The offset holds just at x itself, while the road may bend towards the item nearby. This
      // tests 13 points up to 90 to either side for a vertical distance of 100. The later sideways
      // shift of at most 20 still leaves 70 tested on both sides.
      for (double dx = -90; dx <= 90; dx += 15)
        if (std::abs(pathY(x + dx) - y) < 100) clear = false;
      if (!clear) continue;
      double r = rnd.next();
      // The limits are cumulative: 0.36 for trees, then 0.26 for bushes, 0.28 for flowers and 0.05
      // each for ponds and rocks. A draw of 0.7 gives flowers.
      Decoration::Kind kind = r < 0.36   ? Decoration::Tree
                              : r < 0.62 ? Decoration::Bush
                              : r < 0.9  ? Decoration::Flowers
                              : r < 0.95 ? Decoration::Pond
                                         : Decoration::Rock;
      double size = kind == Decoration::Tree ? rnd.range(0.85, 1.35) : rnd.range(0.8, 1.2);
      // A braced list is evaluated left to right, so the shift is drawn before the seed. Plain
      // function arguments would not guarantee that order.
      out.push_back({kind, x + rnd.range(-20, 20), y, size, static_cast<uint32_t>(rnd.range(0, 1e6))});
    }
  }
  // Small flower patches fill the gaps; they may sit closer to the path.
  for (double x = 20; x < kMapWidth; x += rnd.range(60, 110)) {
    double y = rnd.range(300, 1250);
    bool clear = true;
    for (double dx = -50; dx <= 50; dx += 10)
      if (std::abs(pathY(x + dx) - y) < 70) clear = false;
    if (clear)
      out.push_back({Decoration::Flowers, x, y, rnd.range(0.7, 1.0), static_cast<uint32_t>(rnd.range(0, 1e6))});
  }
  // Items lower on the picture count as nearer and are drawn later, over those behind them.
  std::sort(out.begin(), out.end(), [](const Decoration& a, const Decoration& b) { return a.y < b.y; });
  return out;
}

// Colours come from the item's own x and seed, never from the page. Trees and bushes take
// different parts of the seed: 13 picks fruit 1 for a tree and fruit 3 for a bush.
void drawDecoration(cairo_t* cr, const Decoration& d) {
  const Rgb fruits[] = {palette::candy(2), hex(0xFF9F1C), palette::candy(1), palette::candy(4)};
  Rgb leaves = darker(grassAt(d.x), 0.25);
  switch (d.kind) {
    case Decoration::Tree: tree(cr, d.x, d.y, d.s, leaves, fruits[d.seed % 4], d.seed); break;
    case Decoration::Bush: bush(cr, d.x, d.y, d.s, darker(leaves, 0.1), fruits[(d.seed / 4) % 4], d.seed); break;
    case Decoration::Flowers: {
      Random rnd(d.seed);
      const uint32_t colours[] = {0xFFFFFF, 0xFF8FB1, 0xFFD23F, 0xB388FF};
      for (int i = 0; i < 7; ++i) {
        double fx = d.x + rnd.range(-34, 34), fy = d.y + rnd.range(-14, 14);
        if (i % 3 == 0)
          grassTuft(cr, fx, fy, 1.3, darker(grassAt(d.x), 0.3));
        else
          flower(cr, fx, fy, 1.2, hex(colours[i % 4]));
      }
      break;
    }
    case Decoration::Pond: {
      // A unit circle is stretched into an ellipse, then the scale is restored before painting.
      // Otherwise the rim would be stretched too, thicker at the sides than at the top. The fill
      // keeps the path for that rim.
      cairo_save(cr);
      cairo_translate(cr, d.x, d.y);
      cairo_scale(cr, 70 * d.s, 30 * d.s);
      circle(cr, 0, 0, 1);
      cairo_restore(cr);
      fillWith(cr,
               radial(d.x - 20, d.y - 8, 0, d.x, d.y, 70 * d.s,
                      {{0, hex(0xBFEFFF)}, {0.6, hex(0x6CC3F0)}, {1, hex(0x4A9ED8)}}),
               true);
      cairo_set_line_width(cr, 5);
      setColor(cr, lighter(grassAt(d.x), 0.35));
      cairo_stroke(cr);
      break;
    }
    case Decoration::Rock: {
      PathFn rock = [=](cairo_t* c) { roundedRect(c, d.x - 22 * d.s, d.y - 20 * d.s, 44 * d.s, 24 * d.s, 11 * d.s); };
      glossyFill(cr, rock, hex(0xB8B0C0), {d.x - 22 * d.s, d.y - 20 * d.s, 44 * d.s, 24 * d.s},
                 GlossStyle{1.5, 0.4, false, 0.35});
      break;
    }
  }
}

// Leaves the road's centre line as the current path for the caller to stroke. The exact comparison
// with x0 is sound because the loop starts from that very value.
void pathStroke(cairo_t* cr, double x0, double x1) {
  cairo_new_path(cr);
  for (double x = x0; x <= x1; x += 4) {
    if (x == x0)
      cairo_move_to(cr, x, pathY(x));
    else
      cairo_line_to(cr, x, pathY(x));
  }
}

}  // namespace

// Pages count from 1: page 3 shows strip x from 2200 to 3300. After the translate, everything
// below uses strip coordinates, which is what makes neighbours agree.
void drawMapPage(cairo_t* cr, int page) {
  const double w = MapLayout::kPageWidth, h = MapLayout::kHeight;
  const double x0 = (page - 1) * w, x1 = x0 + w;
  cairo_save(cr);
  cairo_translate(cr, -x0, 0);
  // Sky and far hills along the top.
  cairo_rectangle(cr, x0, 0, w, 320);
  fillWith(cr, linear(0, 0, 0, 320, {{0, hex(0x8FD3FF)}, {1, hex(0xE3F6FF)}}));
  {
    // Clouds sit on multiples of 520 along the strip, and the loop overshoots the page so that
    // partly visible ones are included. The cloud at 1040 starts at 920, so both page 1 and page 2
    // draw it.
    for (double cx = std::floor(x0 / 520) * 520; cx < x1 + 520; cx += 520) {
      double cy = 40 + 50 * std::sin(cx * 0.013);
      cloudAt(cr, cx - 120, cy, 220, 0.85);
    }
  }
  hills(
      cr, x0, x1, 420, [](double x) { return 210 + 34 * std::sin(x * 0.004) + 16 * std::sin(x * 0.013 + 1); },
      hex(0xB9E3A0), hex(0xA6D98C));
  // Meadow, tinted along the strip so each stretch has its own mood.
  auto meadow = [&] {
    cairo_move_to(cr, x0, h);
    for (double x = x0; x <= x1 + 4; x += 4) cairo_line_to(cr, x, 262 + 18 * std::sin(x * 0.006 + 2));
    cairo_line_to(cr, x1 + 4, h);
    cairo_close_path(cr);
  };
  meadow();
  // Twelve stops sample the tint every 100 units. The last stop of a page and the first of the
  // next use the same strip x, so the colours match at the cut.
  cairo_pattern_t* grass = cairo_pattern_create_linear(x0, 0, x1, 0);
  for (int i = 0; i <= 11; ++i) {
    double x = x0 + w * i / 11;
    Rgb g = grassAt(x);
    cairo_pattern_add_color_stop_rgb(grass, i / 11.0, g.r, g.g, g.b);
  }
  cairo_set_source(cr, grass);
  cairo_fill(cr);
  cairo_pattern_destroy(grass);
  // The first fill used up the path, so the outline is built again for the light and shade laid
  // over the tint.
  meadow();
  fillWith(cr, linear(0, 250, 0, h, {{0, {1, 1, 1}, 0.22}, {0.4, {1, 1, 1}, 0.0}, {1, {0, 0, 0}, 0.1}}));
  // Soft mottling of the grass.
  {
    Random rnd(99);
    // Walks the whole strip on every page and draws both random numbers before skipping, so a
    // patch keeps its place and size whichever page is painted. The margin of 80 exceeds the
    // largest radius of 70.
    for (double gx = 0; gx < kMapWidth; gx += 60) {
      double gy = rnd.range(300, h), r = rnd.range(30, 70);
      if (gx < x0 - 80 || gx > x1 + 80) continue;
      circle(cr, gx, gy, r);
      fillWith(cr, radial(gx, gy, 0, r, {{0, lighter(grassAt(gx), 0.2), 0.5}, {1, lighter(grassAt(gx), 0.2), 0.0}}));
    }
  }
  // The winding path.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_save(cr);
  cairo_translate(cr, 0, 7);
  // The road runs 200 past both edges so its round ends stay out of the picture. This first
  // stroke, shifted down by 7, is its shadow.
  pathStroke(cr, x0 - 200, x1 + 200);
  cairo_set_line_width(cr, 74);
  cairo_set_source_rgba(cr, 0.1, 0.25, 0.05, 0.18);
  cairo_stroke(cr);
  cairo_restore(cr);
  pathStroke(cr, x0 - 200, x1 + 200);
  cairo_set_line_width(cr, 70);
  setColor(cr, hex(0xC8925A));
  // One path serves three strokes. The 58 wide sand over the 70 wide brown leaves a rim of 6 on
  // both sides, and the round caps turn the short dashes into dots about 12 long.
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 58);
  setColor(cr, hex(0xF5DDA8));
  cairo_stroke_preserve(cr);
  double dash[] = {2, 26};
  cairo_set_dash(cr, dash, 2, 0);
  cairo_set_line_width(cr, 10);
  setColor(cr, hex(0xFFF1CE));
  cairo_stroke(cr);
  // Dashes stay set on the context; without this reset, grass tufts and pond rims would come out
  // dashed.
  cairo_set_dash(cr, nullptr, 0, 0);
  // The margin of 150 takes in items centred off the page that reach into it; a pond can extend 84
  // sideways.
  for (const Decoration& d : mapDecorations())
    if (d.x > x0 - 150 && d.x < x1 + 150) drawDecoration(cr, d);
  cairo_restore(cr);
}

// Spaces the levels evenly by distance along the road, not by x, so steep stretches do not pull
// them apart. The road is sampled at steps of 1 in x, with the length so far stored beside each
// sample.
std::vector<Pt> mapLevelPositions() {
  std::vector<Pt> samples;
  std::vector<double> along;
  double total = 0;
  const double start = 150, end = kMapWidth - 150;
  for (double x = start; x <= end; x += 1) {
    Pt p{x, pathY(x)};
    if (!samples.empty()) total += std::hypot(p.x - samples.back().x, p.y - samples.back().y);
    samples.push_back(p);
    along.push_back(total);
  }
  std::vector<Pt> out;
  // Targets only grow, so the search goes on from the last sample instead of starting over.
  size_t j = 0;
  for (int i = 0; i < MapLayout::kLevels; ++i) {
    // Level 1 falls on the start and the last level on the end, which is why the divisor is one
    // less than the count; it needs at least two levels. The search takes the first sample at or
    // past the target, and its bound stops it on the last sample.
    double target = total * i / (MapLayout::kLevels - 1);
    while (j + 1 < along.size() && along[j] < target) ++j;
    // Flips y to an origin at the bottom: a road height of 700 becomes 1280 - 700 = 580.
    out.push_back({std::round(samples[j].x), std::round(MapLayout::kHeight - samples[j].y)});
  }
  return out;
}

}  // namespace artgen
