/*
 * Reads finished pictures back from the output directory and arranges them into contact sheets: a
 * sample board, the level map, two screens and the backdrops. writePreviews shares one Pictures
 * cache among the four sheet builders, and each paints its own Canvas and writes a PNG into the
 * same directory. The pictures must exist before this runs, since one that cannot be loaded ends
 * the run with an exception. The board sheet is the intricate one: outline works in y-up
 * coordinates and derives borders and corners from which cells are filled.
 */
#include "Preview.h"

#include <cmath>
#include <map>
#include <stdexcept>

#include "ArmaturePreview.h"
#include "Canvas.h"
#include "Scenery.h"

namespace artgen {

namespace {

// Side of a board cell in pixels. The tables in outline spell out 84 and its half, 42, so they
// have to change together with it.
const double kCell = 84;

// Loads each picture once and owns the surface until the cache is destroyed. Callers borrow the
// pointer and must not destroy it; the cache itself is passed by reference so that each surface is
// released once.
class Pictures {
 public:
  explicit Pictures(std::string dir) : dir_(std::move(dir)) {}
  ~Pictures() {
    for (auto& kv : cache_) cairo_surface_destroy(kv.second);
  }
  cairo_surface_t* get(const std::string& path) {
    auto it = cache_.find(path);
    if (it != cache_.end()) return it->second;
    cairo_surface_t* s = loadPicture(dir_ + "/" + path);
    if (!s) throw std::runtime_error(dir_ + "/" + path + ": cannot read back for the preview");
    cache_[path] = s;
    return s;
  }

 private:
  std::string dir_;
  std::map<std::string, cairo_surface_t*> cache_;
};

// Places a picture the way the engine places a sprite: position in y-up
// space of height `h`, anchor in [0, 1] from the bottom left, clockwise turn.
void sprite(cairo_t* cr, cairo_surface_t* img, double h, double x, double y, double ax, double ay, double turnDeg,
            double cutHeight = 0) {
  double w = cairo_image_surface_get_width(img);
  // A cut height keeps the top part of the picture and drops the rest through the clip below. The
  // anchor then refers to the shortened picture, so a cut strip still lines up by its own middle
  // or end.
  double ih = cutHeight > 0 ? cutHeight : cairo_image_surface_get_height(img);
  cairo_save(cr);
  cairo_translate(cr, x, h - y);
  cairo_rotate(cr, turnDeg * 3.14159265358979 / 180);
  // The anchor is moved onto the origin after the rotation is set, so the picture turns about it.
  // An anchor of (1, 0.5) on a 10 x 84 picture shifts it by (-10, -42).
  cairo_translate(cr, -ax * w, -(1 - ay) * ih);
  cairo_rectangle(cr, 0, 0, w, ih);
  cairo_clip(cr);
  cairo_set_source_surface(cr, img, 0, 0);
  cairo_paint(cr);
  cairo_restore(cr);
}

struct Board {
  int grid[9][9] = {};  // [row][col], row 0 at the bottom
  // Positions off the board count as empty, which lets outline query neighbours of edge cells
  // without special cases.
  bool on(int r, int c) const { return r >= 0 && r < 9 && c >= 0 && c < 9 && grid[r][c] != 0; }
};

// The tray outline, placed by the same rules the board uses.
void outline(cairo_t* cr, Pictures& pics, const Board& b, double ox, double oyTop, double H) {
  cairo_surface_t* strip = pics.get("grid/h_line.png");
  cairo_surface_t* outer = pics.get("grid/r_wai.png");
  cairo_surface_t* inner = pics.get("grid/r_nei.png");
  const double outerTurn[] = {0, 90, -90, 180};
  const double innerTurn[] = {0, 90, -90, 180};
  const double cornerX[] = {0, 84, 0, 84}, cornerY[] = {84, 84, 0, 0};
  // The order must match the rows of rules, which are indexed by this enum.
  enum StripKind { OuterBottom, OuterLeft, OuterTop, OuterRight, InnerTop, InnerRight };
  struct StripRule {
    double turn;
    double mx, my;              // middle-right, for 66 and 84
    double ax1, ay1, px1, py1;  // 75, right or bottom end shortened
    double ax2, ay2, px2, py2;  // 75, left or top end shortened
  };
  // Every rule puts the strip's right edge on the cell border, with its body on the empty side.
  // The Outer rules serve a filled cell's own sides; the Inner ones serve an empty cell whose
  // neighbour above or to the right is filled.
  const StripRule rules[] = {
      {-90, 42, 0, 1, 1, 0, 0, 1, 0, 84, 0},    {0, 0, 42, 1, 1, 0, 84, 1, 0, 0, 0},
      {90, 42, 84, 1, 0, 0, 84, 1, 1, 84, 84},  {180, 84, 42, 1, 0, 84, 84, 1, 1, 84, 0},
      {-90, 42, 84, 1, 1, 0, 84, 1, 0, 84, 84}, {0, 84, 42, 1, 1, 84, 84, 1, 0, 84, 0},
  };
  for (int r = 0; r < 9; ++r)
    for (int c = 0; c < 9; ++c) {
      // Row 0 is the bottom row, so with H = 800 and a top margin of 22 its origin is at 800 - (22
      // + 9 * 84) = 22, and row 8 starts at 694.
      double cx = ox + c * kCell, cy = H - (oyTop + (9 - r) * kCell);  // cell origin, y up
      auto put = [&](cairo_surface_t* img, double x, double y, double ax, double ay, double turn, double cut) {
        sprite(cr, img, H, cx + x, cy + y, ax, ay, turn, cut);
      };
      auto stripAt = [&](StripKind k, bool cutFirst, bool cutSecond) {
        // first = left or top end, second = right or bottom end
        const StripRule& s = rules[k];
        // Each end that meets a corner piece gives up 9 pixels, so a strip is 84, 75 or 66 long.
        // Equal ends are anchored at the middle; otherwise the strip is anchored at its uncut end.
        double len = 84 - (cutFirst ? 9 : 0) - (cutSecond ? 9 : 0);
        if (cutFirst == cutSecond)
          put(strip, s.mx, s.my, 1, 0.5, s.turn, len);
        else if (cutSecond)
          put(strip, s.px1, s.py1, s.ax1, s.ay1, s.turn, len);
        else
          put(strip, s.px2, s.py2, s.ax2, s.ay2, s.turn, len);
      };
      // Kinds 0 to 3 are the top left, top right, bottom left and bottom right corners of a filled
      // area.
      auto outerCorner = [&](int kind, double x, double y) { put(outer, x, y, 0.5, 0.5, outerTurn[kind], 0); };
      // Inner corners all pivot on this cell's top right vertex, and the turn picks the cell they
      // lie in: 0 the right neighbour, 1 this cell, 2 the diagonal one, 3 the one above.
      auto innerCorner = [&](int kind) { put(inner, 84, 84, 0, 1, innerTurn[kind], 0); };
      // Each cell handles only its top and right borders and its top right vertex, so shared
      // borders are drawn once. The board's bottom and left edges have no cell beyond them to do
      // this and get the extra r == 0 and c == 0 cases.
      bool L = b.on(r, c - 1), R = b.on(r, c + 1), T = b.on(r + 1, c), B = b.on(r - 1, c);
      bool TL = b.on(r + 1, c - 1), TR = b.on(r + 1, c + 1), BR = b.on(r - 1, c + 1);
      if (b.on(r, c)) {
        if (r == 0) {
          stripAt(OuterBottom, !L, !R);
          if (!R) outerCorner(3, cornerX[3], cornerY[3]);
        }
        if (c == 0) {
          stripAt(OuterLeft, !T, !B);
          if (!T) outerCorner(0, cornerX[0], cornerY[0]);
        }
        if (r == 0 && c == 0) outerCorner(2, cornerX[2], cornerY[2]);
        // An end stays full length only where the border runs straight on, that is where the side
        // neighbour is filled and the diagonal one is empty. Any other combination puts a corner
        // there and needs the cut.
        if (!T) stripAt(OuterTop, TL || !L, TR || !R);
        if (!R) stripAt(OuterRight, TR || !T, BR || !B);
        if (!TR) {
          if (!T && !R) outerCorner(1, 84, 84);
          if (T && R) innerCorner(2);
        } else {
          if (!T) innerCorner(3);
          if (!R) innerCorner(0);
        }
      } else {
        if (r == 0 && R) outerCorner(2, 84, 0);
        if (c == 0 && T) outerCorner(2, 0, 84);
        // Seen from the empty side the test is reversed: the border runs straight on where the
        // diagonal cell is filled and the side neighbour is empty.
        if (T) stripAt(InnerTop, !TL || L, !TR || R);
        if (R) stripAt(InnerRight, !TR || T, !BR || B);
        if (!TR) {
          if (R && !T) outerCorner(0, 84, 84);
          if (T && !R) outerCorner(3, 84, 84);
          // Two filled cells touch diagonally across this empty one, so both empty cells at the
          // vertex receive an inner corner, matching the bridge drawn from a filled cell.
          if (T && R) {
            innerCorner(1);
            innerCorner(2);
          }
        } else {
          if (!T && !R) outerCorner(2, 84, 84);
          if (T && R) innerCorner(1);
        }
      }
    }
}

void boardPreview(Pictures& pics, const std::string& dir) {
  const double W = 800, H = 800, ox = 22, oyTop = 22;
  Canvas canvas(W, H);
  cairo_t* cr = canvas.cr();
  cairo_set_source_surface(cr, pics.get("ui/images/bg/bg1.jpg"), 0, -300);
  cairo_paint(cr);
  const char* rows[9] = {
      // top row first, as the board appears
      ".........", ".........", ".........", "..XXXXX..", ".XXXXXXX.",
      ".XX.XXXXX", "XXXXXXXXX", "XXXXXXX..", ".XXXXX...",
  };
  Board b;
  for (int i = 0; i < 9; ++i)
    for (int c = 0; c < 9; ++c) b.grid[8 - i][c] = rows[i][c] == 'X';
  auto cellPos = [&](int r, int c) { return std::make_pair(ox + c * kCell, oyTop + (8 - r) * kCell); };
  auto at = [&](const std::string& path, int r, int c) {
    auto [x, y] = cellPos(r, c);
    cairo_surface_t* img = pics.get(path);
    double w = cairo_image_surface_get_width(img), h = cairo_image_surface_get_height(img);
    // Pictures are centred on the cell, so one larger than 84 pixels overhangs evenly on all
    // sides.
    cairo_set_source_surface(cr, img, x + (kCell - w) / 2, y + (kCell - h) / 2);
    cairo_paint(cr);
  };
  // Painting order is the layering: cell backgrounds, floor items, the outline, the pieces, and
  // finally the ice, bubble and bar that lie over them.
  for (int r = 0; r < 9; ++r)
    for (int c = 0; c < 9; ++c)
      if (b.on(r, c)) at("grid/grid.png", r, c);
  at("grid/map_bg1.png", 1, 1);
  at("grid/map_bg2.png", 1, 2);
  at("grid/map_bg3.png", 1, 3);
  at("game/jam.png", 3, 6);
  at("game/jam.png", 3, 7);
  at("game/jam.png", 2, 7);
  at("grid/ice_bg.png", 4, 1);
  at("grid/ice_bg.png", 4, 2);
  outline(cr, pics, b, ox, oyTop, H);
  const char* fill[9] = {
      "         ", "         ", "         ", "  1234b  ", " 56a1x23 ",
      " 45 c6123", "123456123", "4i5c612  ", " 6d321   ",
  };
  // Counts candies and desserts together, so the choice of special pieces and dessert pictures is
  // the same on every run.
  int kind = 0;
  for (int i = 0; i < 9; ++i)
    for (int c = 0; c < 9; ++c) {
      int r = 8 - i;
      char ch = fill[i][c];
      // Characters over cells that are off are ignored, and a space on a live cell leaves it
      // empty.
      if (!b.on(r, c)) continue;
      std::string p;
      if (ch >= '1' && ch <= '6') {
        int k = ch - '0';
        // The 9th, 11th and 13th counts give suffixes _1, _3 and _2. In this layout those are
        // candy3_1, candy5_3 and candy6_2, with the dessert between the last two taking count 12
        // for itself.
        int special = (++kind % 9 == 0) ? 1 : (kind % 13 == 0) ? 2 : (kind % 11 == 0) ? 3 : 0;
        p = "game/candy" + std::to_string(k) + (special ? "_" + std::to_string(special) : "") + ".png";
      } else if (ch == 'a') {
        p = "game/candy7.png";
      } else if (ch == 'b') {
        p = "game/cake.png";
      } else if (ch == 'c') {
        p = "game/dessert_" + std::to_string(kind++ % 3 + 1) + ".png";
      } else if (ch == 'd') {
        p = "game/barfix2.png";
      } else if (ch == 'x') {
        p = "grid/brick2.png";
      } else if (ch == 'i') {
        p = "game/candy4_3_2.png";
      }
      if (!p.empty()) at(p, r, c);
    }
  at("grid/ice1.png", 4, 1);
  at("grid/ice3.png", 4, 2);
  at("game/bubble.png", 2, 4);
  {
    auto [x, y] = cellPos(2, 5);
    cairo_surface_t* bar = pics.get("game/zhuzi1.png");
    cairo_set_source_surface(cr, bar, x, y - 9);
    cairo_paint(cr);
  }
  canvas.writePng(dir + "/preview-board.png");
}

void mapPreview(Pictures& pics, const std::string& dir) {
  const double k = 0.25;
  const int pages = MapLayout::kPages;
  Canvas canvas(static_cast<int>(pages * MapLayout::kPageWidth * k), static_cast<int>(MapLayout::kHeight * k));
  cairo_t* cr = canvas.cr();
  // Everything after this is placed in full-size map coordinates and comes out at a quarter of the
  // size.
  cairo_scale(cr, k, k);
  for (int p = 1; p <= pages; ++p) {
    cairo_set_source_surface(cr, pics.get("ui/images/map/" + std::to_string(p) + ".jpg"),
                             (p - 1) * MapLayout::kPageWidth, 0);
    cairo_paint(cr);
  }
  cairo_surface_t* button = pics.get("ui/images/common/level.png");
  for (const Pt& pt : mapLevelPositions()) {
    // Level positions are measured upwards from the bottom of the map, so y is flipped. Their x is
    // used without a page offset, because it already runs across all the pages.
    cairo_set_source_surface(cr, button, pt.x - 44, MapLayout::kHeight - pt.y - 46);
    cairo_paint(cr);
  }
  canvas.writePng(dir + "/preview-map.png");
}

void menuPreview(Pictures& pics, const std::string& dir) {
  // Two 800-wide screens share the canvas: the menu is centred on x = 400 and the popup screen on
  // x = 1200. Later pictures cover earlier ones.
  Canvas canvas(800 * 2, 1280);
  cairo_t* cr = canvas.cr();
  auto put = [&](const std::string& path, double cx, double cy) {
    cairo_surface_t* img = pics.get(path);
    cairo_set_source_surface(cr, img, cx - cairo_image_surface_get_width(img) / 2.0,
                             cy - cairo_image_surface_get_height(img) / 2.0);
    cairo_paint(cr);
  };
  put("ui/images/main/bg.jpg", 400, 640);
  put("ui/images/main/logo1.png", 400, 300);
  put("ui/images/main/play.png", 400, 760);
  // The bottom row as the main menu lays it out: 150 apart, one tenth up.
  const char* row[] = {"btn_bgmusic1", "btn_music3", "btn_rank1", "btn_rate1", "btn_More1"};
  // The centres fall at x = 100, 250, 400, 550 and 700, and y = 1152 is nine tenths of the 1280
  // height.
  for (int i = 0; i < 5; ++i) put(std::string("ui/images/main/") + row[i] + ".png", 100 + 150 * i, 1152);
  // A popup over the play screen.
  put("ui/images/bg/bg3.jpg", 1200, 640);
  // Dims only the right-hand screen, and has to come before the popup so that the panel and its
  // buttons stay bright.
  cairo_rectangle(cr, 800, 0, 800, 1280);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.45);
  cairo_fill(cr);
  put("ui/images/pause/kuang2.png", 1200, 640);
  put("ui/images/levelsuccess/youwin.png", 1200, 300);
  put("ui/images/common/star.png", 1110, 440);
  put("ui/images/common/star.png", 1200, 420);
  put("ui/images/common/star_off.png", 1290, 440);
  put("ui/images/levelfail/gou.png", 1060, 560);
  put("game/candy2_t.png", 1010, 560);
  put("ui/images/levelsuccess/btn_next.png", 1200, 820);
  put("ui/images/levelfail/btn_retry2.png", 1200, 930);
  put("ui/images/buyLife/btn_red1.png", 1460, 340);
  put("ui/images/levelPage/ban2.png", 1200, 60);
  canvas.writePng(dir + "/preview-screens.png");
}

void backdropPreview(Pictures& pics, const std::string& dir) {
  const double k = 0.4;
  const char* names[] = {"ui/images/main/bg.jpg", "ui/images/bg/bg1.jpg", "ui/images/bg/bg2.jpg",
                         "ui/images/bg/bg3.jpg", "ui/images/bg/bg4.jpg"};
  // Five 800 x 1280 backdrops side by side at 0.4 make a sheet of 1600 x 512.
  Canvas canvas(static_cast<int>(5 * 800 * k), static_cast<int>(1280 * k));
  cairo_t* cr = canvas.cr();
  cairo_scale(cr, k, k);
  for (int i = 0; i < 5; ++i) {
    cairo_set_source_surface(cr, pics.get(names[i]), i * 800, 0);
    cairo_paint(cr);
  }
  canvas.writePng(dir + "/preview-backdrops.png");
}

}  // namespace

void writePreviews(const std::string& dir) {
  // One cache serves all four sheets, so backdrops that appear on several are loaded once. The
  // armature preview receives only the directory and does not use it.
  Pictures pics(dir);
  boardPreview(pics, dir);
  mapPreview(pics, dir);
  menuPreview(pics, dir);
  backdropPreview(pics, dir);
  writeArmaturePreview(dir);
}

}  // namespace artgen
