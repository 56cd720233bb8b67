/*
 * Turns the drawing routines of the other headers into a flat list of entries, each holding a
 * path, a size and a function that paints the picture. catalogue() passes one List through six
 * builder functions, which append to it through add, button and toggle and share no other state.
 * Nothing is painted while the list is built: the recipes run later, when the builders' locals are
 * gone, so each lambda must capture by value. A recipe receives only the cairo context and not the
 * entry's size, so the size is written both in the entry and in the drawing call, and the two must
 * agree.
 */
#include "Catalogue.h"

#include <cmath>
#include <string>

#include "BoardPieces.h"
#include "Candies.h"
#include "Cat.h"
#include "Effects.h"
#include "Girl.h"
#include "Icons.h"
#include "Palette.h"
#include "Scenery.h"
#include "Widgets.h"

namespace artgen {

namespace {

using Draw = std::function<void(cairo_t*)>;

// Draws an 84-unit cell design into a size x size icon.
Draw icon(int size, Draw cellDesign) {
  // Both values are copied into the closure, since the recipe outlives this call. The design is
  // itself a Draw, so a recipe made by candy() can be wrapped here without change.
  return [size, cellDesign](cairo_t* cr) {
    // For a 56-pixel goal icon the factor is 56 / 84.0, about 0.667, so a point at 84 lands on 56.
    // The divisor must stay a double: as integers 56 / 84 is 0, and cairo rejects a zero scale.
    // The scale is not undone afterwards, so the context comes back changed.
    cairo_scale(cr, size / 84.0, size / 84.0);
    cellDesign(cr);
  };
}

// Binds a look to drawCandy, which always works in the 84-unit cell. The result is used as it
// stands for cell pictures and goes through icon() for smaller ones.
Draw candy(CandyLook look) {
  return [look](cairo_t* cr) { drawCandy(cr, look); };
}

// The text and style are taken by value and copied again into the closure, so a caller can pass a
// literal or a temporary style. w and h only tell drawTitle its box; the picture's own size comes
// from the add call around it.
Draw title(double w, double h, std::string text, TextStyle style) {
  return [=](cairo_t* cr) { drawTitle(cr, w, h, text, style); };
}

// Button sizes shared across screens (width x height, the pill is 8 less tall).
struct Size {
  // Whole pixels, because these become the width and height of a Picture as well as the size given
  // to drawButton.
  int w, h;
};
const Size kBigButton{360, 140};
const Size kWideButton{280, 108};
const Size kButton{240, 96};
const Size kSmallButton{200, 84};
const Size kRoundButton{100, 108};
const Size kSmallRound{84, 92};

// Collects the entries in the order they are added. Paths are not compared, so a path added twice
// would stay as two entries; keep each one unique across all the builders.
class List {
 public:
  // The braces fill Picture by position, so path, width, height and draw must keep that order in
  // the struct. Path and draw arrive by value and are moved in, which avoids a second copy.
  void add(std::string path, int w, int h, Draw draw) { items.push_back({std::move(path), w, h, std::move(draw)}); }

  // Normal and pressed pictures of one button.
  void button(const std::string& normal, const std::string& pressed, Size size, ButtonSpec spec) {
    // The lambda uses no member of List, so [=] copies only size and spec and keeps no pointer to
    // the List, which is destroyed when catalogue() returns.
    add(normal, size.w, size.h, [=](cairo_t* cr) { drawButton(cr, size.w, size.h, spec); });
    // The pressed picture starts as a copy of the spec, so tint, text and glyph match the normal
    // one and only the flag differs. The copy also leaves the first lambda's spec untouched.
    ButtonSpec down = spec;
    down.pressed = true;
    add(pressed, size.w, size.h, [=](cairo_t* cr) { drawButton(cr, size.w, size.h, down); });
  }
  // A switch: on, on pressed, and off.
  void toggle(const std::string& on, const std::string& onPressed, const std::string& off, Size size, Glyph glyph) {
    // The two "on" pictures are an ordinary button pair with no text. The off state gets one
    // picture only, so a toggle adds three entries and has no pressed look while off.
    button(on, onPressed, size, {Tint::Other, "", glyph});
    ButtonSpec offSpec{Tint::Other, "", glyph};
    offSpec.off = true;
    add(off, size.w, size.h, [=](cairo_t* cr) { drawButton(cr, size.w, size.h, offSpec); });
  }

  // catalogue() moves this vector out at the end, so nothing may be added to the List after that.
  std::vector<Picture> items;
};

// Builds the pieces and tiles of the board. Cell pictures are 84 pixels and drawn at their natural
// scale, while the goal icons, whose names end in _t, are 56 pixels and pass the same designs
// through icon().
void boardPictures(List& l) {
  const int kCell = 84, kGoal = 56;
  // Each of the six kinds yields eight pictures: the plain candy, two for each of three specials,
  // and the goal icon, so the loop adds 48 entries.
  for (int k = 1; k <= 6; ++k) {
    std::string base = "game/candy" + std::to_string(k);
    l.add(base + ".png", kCell, kCell, candy({k, Special::None, false, false}));
    // The order here decides the number in the file name, because the loop below uses modes[m -
    // 1]: 1 is Row, 2 is Column and 3 is Bomb. With k = 2 and m = 3 the paths are
    // game/candy2_3.png and game/candy2_3_2.png, both with Special::Bomb. Reordering the array
    // would put the wrong picture under a path without any error.
    const Special modes[] = {Special::Row, Special::Column, Special::Bomb};
    for (int m = 1; m <= 3; ++m) {
      std::string s = base + "_" + std::to_string(m);
      l.add(s + ".png", kCell, kCell, candy({k, modes[m - 1], false, false}));
      // The _2 picture differs from the one above only in the third field of the look.
      l.add(s + "_2.png", kCell, kCell, candy({k, modes[m - 1], true, false}));
    }
    // The fourth field is set for goal icons and left false for the cell pictures, so the small
    // version is not simply a shrunken copy of the same look.
    l.add(base + "_t.png", kGoal, kGoal, icon(kGoal, candy({k, Special::None, false, true})));
  }
  // The seventh candy has its own routine and no kind number or specials, which is why it stands
  // outside the loop.
  l.add("game/candy7.png", kCell, kCell, [](cairo_t* cr) { drawColourCandy(cr, false); });
  l.add("game/color_t.png", kGoal, kGoal, icon(kGoal, [](cairo_t* cr) { drawColourCandy(cr, true); }));
  // The goal icon for bombs needs some candy to show, and uses kind 3.
  l.add("game/bomb_t.png", kGoal, kGoal, icon(kGoal, candy({3, Special::Bomb, false, true})));
  // A routine that takes only the context converts to Draw directly; those with more parameters
  // need a lambda to fix them.
  l.add("game/lightning.png", kCell, kCell, drawLightningBolt);
  l.add("game/lightning_t.png", kGoal, kGoal, icon(kGoal, drawLightningBolt));
  for (int c = 1; c <= 2; ++c) {
    // Number 1 is the pair without the bomb and number 2 the pair with it. The flag is captured by
    // value, so each recipe keeps the value from its own pass of the loop.
    bool bomb = c == 2;
    std::string base = "game/combo" + std::to_string(c);
    l.add(base + ".png", kCell, kCell, [bomb](cairo_t* cr) { drawSpecialPair(cr, bomb, false); });
    l.add(base + "_t.png", kGoal, kGoal, icon(kGoal, [bomb](cairo_t* cr) { drawSpecialPair(cr, bomb, true); }));
  }

  l.add("game/cake.png", kCell, kCell, drawCupcake);
  l.add("game/cake_t.png", kGoal, kGoal, icon(kGoal, drawCupcake));
  // Only 60 tall, so it is not a square cell. The 84 in the lambda repeats kCell and must change
  // with it.
  l.add("game/cakebox.png", kCell, 60, [](cairo_t* cr) { drawCakeBox(cr, 84, 60); });
  // The families below all come in three numbered versions, with n going both into the path and to
  // the drawing routine.
  for (int n = 1; n <= 3; ++n) {
    std::string i = std::to_string(n);
    l.add("game/dessert_" + i + ".png", kCell, kCell, [n](cairo_t* cr) { drawDessert(cr, n); });
    l.add("game/barfix" + i + ".png", kCell, kCell, [n](cairo_t* cr) { drawBloom(cr, n); });
    l.add("grid/ice" + i + ".png", kCell, kCell, [n](cairo_t* cr) { drawIce(cr, n); });
    l.add("grid/brick" + i + ".png", kCell, kCell, [n](cairo_t* cr) { drawBiscuit(cr, n); });
    l.add("grid/map_bg" + i + ".png", kCell, kCell, [n](cairo_t* cr) { drawFrosting(cr, n); });
  }
  // A goal icon shows one chosen version of its family: number 2 for dessert, brick and map_bg,
  // number 3 for barfix and ice.
  l.add("game/dessert_t.png", kGoal, kGoal, icon(kGoal, [](cairo_t* cr) { drawDessert(cr, 2); }));
  l.add("game/barfix_t.png", kGoal, kGoal, icon(kGoal, [](cairo_t* cr) { drawBloom(cr, 3); }));
  l.add("grid/ice_t.png", kGoal, kGoal, icon(kGoal, [](cairo_t* cr) { drawIce(cr, 3); }));
  l.add("grid/brick_t.png", kGoal, kGoal, icon(kGoal, [](cairo_t* cr) { drawBiscuit(cr, 2); }));
  l.add("grid/map_bg_t.png", kGoal, kGoal, icon(kGoal, [](cairo_t* cr) { drawFrosting(cr, 2); }));
  l.add("grid/ice_bg.png", kCell, kCell, drawIceFloor);
  l.add("game/bubble.png", kCell, kCell, drawBubble);
  l.add("game/bubble_t.png", kGoal, kGoal, icon(kGoal, [](cairo_t* cr) {
          // A bubble always holds a candy; the icon shows one inside.
          cairo_save(cr);
          // These three calls shrink about the cell's centre: (42, 42) stays put, while 0 moves to
          // 12.6 and 84 to 71.4. Without the shifts the candy would shrink towards the top left
          // corner.
          cairo_translate(cr, 42, 42);
          cairo_scale(cr, 0.7, 0.7);
          cairo_translate(cr, -42, -42);
          drawCandy(cr, {5, Special::None, false, true});
          // Brings back the scale set by icon(), not the plain one, so the bubble is drawn over
          // the candy at the full 84 units.
          cairo_restore(cr);
          drawBubble(cr);
        }));
  l.add("game/jam.png", kCell, kCell, drawJam);
  l.add("game/jam_t.png", kGoal, kGoal, icon(kGoal, drawJam));
  l.add("game/zhuzi1.png", kCell, 18, [](cairo_t* cr) { drawBar(cr, 84, 18, false); });
  l.add("game/zhuzi2.png", kCell, 18, [](cairo_t* cr) { drawBar(cr, 84, 18, true); });
  l.add("game/zhuzi.png", kCell, kCell, drawBarIcon);
  l.add("game/zhuzi_t.png", kGoal, kGoal, icon(kGoal, drawBarIcon));

  // The empty recipe is deliberate in effect: the entry still exists with its path and size, and
  // nothing is painted on it.
  l.add("grid/blank.png", kCell, kCell, [](cairo_t*) {});
  l.add("grid/grid.png", kCell, kCell, drawFloorTile);
  l.add("grid/h_line.png", 9, kCell, [](cairo_t* cr) { drawOutlineStrip(cr, 84); });
  l.add("grid/r_wai.png", 18, 18, drawOuterCorner);
  l.add("grid/r_nei.png", 9, 9, drawInnerCorner);
}

void lightPictures(List& l) {
  // The names must stay in the order of palette::candy(1) to palette::candy(6), since the loop
  // pairs names[k - 1] with colour k. Swapping two names would store a glow under another colour's
  // path.
  const char* names[] = {"yellow", "red", "brown", "purple", "blue", "green"};
  for (int k = 1; k <= 6; ++k) {
    Rgb c = palette::candy(k);
    l.add(std::string("ui/particle/guang_") + names[k - 1] + ".png", 96, 96,
          [c](cairo_t* cr) { drawGlowDot(cr, 96, c); });
  }
  l.add("ui/particle/shine.png", 64, 64, [](cairo_t* cr) { drawShine(cr, 64); });
  const Rgb warm = hex(0xFFD86B);
  // The size passed to drawRays must match the entry's. The last argument differs between the
  // three pictures, and the third also brings its own colour instead of the shared one.
  l.add("ui/images/dailyreward/guang1.png", 360, 360, [=](cairo_t* cr) { drawRays(cr, 360, warm, 14); });
  l.add("ui/images/unlockprops/guang1.png", 400, 400, [=](cairo_t* cr) { drawRays(cr, 400, warm, 16); });
  l.add("ui/images/luckspin/guang2.png", 300, 300, [=](cairo_t* cr) { drawRays(cr, 300, hex(0xFFF1A0), 12); });
}

// Adds the full-screen backgrounds, which are the only .jpg paths in the list. JPEG keeps no
// transparency, so these recipes should paint their whole surface.
void scenePictures(List& l) {
  const Scene scenes[] = {Scene::Meadow, Scene::Orchard, Scene::Sunset, Scene::Night};
  // File numbers are one higher than the array index, so Scene::Sunset at index 2 becomes bg3.jpg.
  // The bound 4 must follow the length of the array.
  for (int i = 0; i < 4; ++i) {
    Scene s = scenes[i];
    l.add("ui/images/bg/bg" + std::to_string(i + 1) + ".jpg", 800, 1280,
          [s](cairo_t* cr) { drawBackdrop(cr, 800, 1280, s); });
  }
  l.add("ui/images/main/bg.jpg", 800, 1280, [](cairo_t* cr) { drawBackdrop(cr, 800, 1280, Scene::Menu); });
  // Page count and size come from MapLayout, so a new page there adds an entry here without
  // further edits. Pages are numbered from 1.
  for (int p = 1; p <= MapLayout::kPages; ++p)
    l.add("ui/images/map/" + std::to_string(p) + ".jpg", MapLayout::kPageWidth, MapLayout::kHeight,
          [p](cairo_t* cr) { drawMapPage(cr, p); });
}

// Two screens show the same five props under different file names, so the names are parameters.
// All are strings in a fixed order, hammer, column, row, bomb, colour, and the compiler will not
// notice a swap of two of them. Column comes before row, which matches the false and true passed
// to drawLineProp.
void propIcons(List& l, const std::string& dir, int size, const std::string& hammer, const std::string& column,
               const std::string& row, const std::string& bomb, const std::string& colour) {
  l.add(dir + hammer, size, size, [size](cairo_t* cr) { drawHammer(cr, size, size); });
  l.add(dir + column, size, size, [size](cairo_t* cr) { drawLineProp(cr, size, size, false); });
  l.add(dir + row, size, size, [size](cairo_t* cr) { drawLineProp(cr, size, size, true); });
  l.add(dir + bomb, size, size, [size](cairo_t* cr) { drawBombProp(cr, size, size); });
  l.add(dir + colour, size, size, [size](cairo_t* cr) { drawColourProp(cr, size, size); });
}

// Adds the pictures of each screen, grouped by folder behind a short prefix variable. The paths
// are what pictures are known by, so unusual spellings must be kept exactly unless whatever loads
// them changes too. Words on buttons and titles are painted into the pictures, so a change of
// wording means a change here.
void screenPictures(List& l) {
  const Rgb gem = palette::gemCyan;

  // Main menu.
  const std::string m = "ui/images/main/";
  l.add(m + "logo1.png", 640, 300, [](cairo_t* cr) { drawLogo(cr, 640, 300, false); });
  l.add(m + "logo2.png", 460, 200, [](cairo_t* cr) { drawLogo(cr, 460, 200, true); });
  // Fields left out of the braces, here the glyph, take the defaults of ButtonSpec.
  l.button(m + "play.png", m + "play2.png", kBigButton, {Tint::Go, "Play"});
  l.toggle(m + "btn_bgmusic1.png", m + "btn_bgmusic2.png", m + "btn_bgmusic3.png", kRoundButton, Glyph::Music);
  l.toggle(m + "btn_music1.png", m + "btn_music2.png", m + "btn_music3.png", kRoundButton, Glyph::Sound);
  l.button(m + "btn_More1.png", m + "btn_More2.png", kRoundButton, {Tint::Other, "", Glyph::More});
  l.button(m + "btn_rate1.png", m + "btn_rate2.png", kRoundButton, {Tint::Other, "", Glyph::Star});
  l.button(m + "btn_rank1.png", m + "btn_rank2.png", kRoundButton, {Tint::Other, "", Glyph::Trophy});
  l.button(m + "login_e1.png", m + "login_e2.png", kButton, {Tint::Other, "Connect", Glyph::Friends});
  l.add(m + "cloud.png", 300, 150, [](cairo_t* cr) { drawCloud(cr, 300, 150); });

  // Settings.
  const std::string s = "ui/images/setting/";
  l.toggle(s + "btn_bgmusic1.png", s + "btn_bgmusic2.png", s + "btn_bgmusic3.png", kRoundButton, Glyph::Music);
  l.toggle(s + "btn_bgxiao.png", s + "btn_bgxiao2.png", s + "btn_bgxiao3.png", kRoundButton, Glyph::Sound);
  l.button(s + "btn_exit1.png", s + "btn_exit2.png", kRoundButton, {Tint::Stop, "", Glyph::Exit});
  l.button(s + "btn_face1.png", s + "btn_face2.png", kRoundButton, {Tint::Other, "", Glyph::Friends});
  l.button(s + "btn_faceout.png", s + "btn_faceout2.png", kRoundButton, {Tint::Other, "", Glyph::Exit});

  // Level map.
  const std::string lp = "ui/images/levelPage/";
  l.add(lp + "ban2.png", 800, 120, [](cairo_t* cr) { drawTopBar(cr, 800, 120); });
  l.button(lp + "btn_left1.png", lp + "btn_left2.png", kSmallRound, {Tint::Other, "", Glyph::ArrowLeft});
  l.button(lp + "btn_rigth1.png", lp + "btn_rigth2.png", kSmallRound, {Tint::Other, "", Glyph::ArrowRight});
  l.button(lp + "btn_setting1.png", lp + "btn_setting2.png", kRoundButton, {Tint::Other, "", Glyph::Settings});
  l.add(lp + "chouj_.png", 120, 120, [](cairo_t* cr) {
    drawPrizeWheel(cr, 112);
    // Moves the pointer's 40-wide box to x 40 to 80, the middle of the 120-wide picture, with its
    // top at y = -4. The shift is not undone, so the pointer must be drawn last, over the wheel.
    cairo_translate(cr, 40, -4);
    drawWheelPointer(cr, 40, 40);
  });
  // The same shape as the red heart of the buyLife folder, in a dark grey.
  l.add(lp + "blackheart.png", 64, 58, [](cairo_t* cr) { drawHeart(cr, 64, 58, hex(0x4A4458)); });

  // Start panel.
  const std::string st = "ui/images/start/";
  l.add(st + "kuang1.png", 640, 760, [](cairo_t* cr) { drawPanel(cr, 640, 760, {100, true}); });
  l.button(st + "btn_play1.png", st + "btn_play2.png", kWideButton, {Tint::Go, "Play"});

  // Play screen.
  const std::string p = "ui/images/play/";
  l.button(p + "btn_ok1.png", p + "btn_ok2.png", kButton, {Tint::Go, "OK"});
  l.button(p + "btn_pause1.png", p + "btn_pause2.png", kRoundButton, {Tint::Other, "", Glyph::Pause});
  l.add(p + "collectjar1.png", 150, 150, [](cairo_t* cr) { drawStarJar(cr, 150, false); });
  l.add(p + "collectjar2.png", 150, 150, [](cairo_t* cr) { drawStarJar(cr, 150, true); });
  // Each title names its size twice: the first pair sizes the picture, the second the box that
  // drawTitle works in. Longer texts get a wider picture or a smaller number in the style.
  l.add(p + "nice.png", 420, 120, title(420, 120, "Nice!", blueTitle(84)));
  l.add(p + "exc.png", 560, 120, title(560, 120, "Excellent!", pinkTitle(80)));
  l.add(p + "fat.png", 600, 120, title(600, 120, "Fantastic!", goldTitle(80)));
  l.add(p + "won.png", 600, 120, title(600, 120, "Wonderful!", blueTitle(80)));
  l.add(p + "supertime.png", 620, 140, title(620, 140, "Super Time!", goldTitle(92)));
  l.add(p + "levelcompleted.png", 680, 130, title(680, 130, "Level Complete!", goldTitle(80)));
  l.add(p + "nomoves.png", 640, 120, title(640, 120, "No more moves!", pinkTitle(70)));
  l.add(p + "goal_panel.png", 290, 240, [](cairo_t* cr) { drawPanel(cr, 290, 240, {0, true}); });
  l.add(p + "moves_panel.png", 200, 190, [](cairo_t* cr) { drawPanel(cr, 200, 190, {0, true}); });
  l.add(p + "score_panel.png", 200, 80, [](cairo_t* cr) { drawPanel(cr, 200, 80, {0, false}); });
  l.add(p + "prop_bar.png", 430, 116, [](cairo_t* cr) { drawPanel(cr, 430, 116, {0, true}); });
  l.add(p + "removeFlyStar.png", 48, 48, [](cairo_t* cr) { drawStar(cr, 48, 48, true); });
  propIcons(l, p, 96, "remove_only_one.png", "remove_one_column.png", "remove_one_row.png", "remove3x3.png",
            "remove_same_color.png");

  // Pause and exit.
  const std::string pa = "ui/images/pause/";
  l.toggle(pa + "bgmusic.png", pa + "bgmusic2.png", pa + "bgmusic3.png", kRoundButton, Glyph::Music);
  l.toggle(pa + "music1.png", pa + "music2.png", pa + "music3.png", kRoundButton, Glyph::Sound);
  l.button(pa + "btn_pause1.png", pa + "btn_pause2.png", kRoundButton, {Tint::Other, "", Glyph::Pause});
  l.button(pa + "btn_quit1.png", pa + "btn_quit2.png", kButton, {Tint::Stop, "Quit"});
  l.button(pa + "btn_resume1.png", pa + "btn_resume2.png", kButton, {Tint::Go, "Resume", Glyph::Play});
  l.add(pa + "kuang2.png", 600, 680, [](cairo_t* cr) { drawPanel(cr, 600, 680, {100, true}); });
  l.add(pa + "pause.png", 400, 110, title(400, 110, "Paused", blueTitle(76)));
  const std::string ex = "ui/images/exit/";
  l.button(ex + "btn_redquit1.png", ex + "btn_redquit2.png", kButton, {Tint::Stop, "Quit", Glyph::Exit});
  l.button(ex + "btn_smallresume1.png", ex + "btn_smallresume2.png", kSmallButton, {Tint::Go, "Resume"});
  l.add(ex + "exit.png", 540, 100, title(540, 100, "Quit level?", pinkTitle(68)));

  // Level result.
  const std::string ls = "ui/images/levelsuccess/";
  l.add(ls + "youwin.png", 560, 140, title(560, 140, "You Win!", goldTitle(100)));
  l.add(ls + "complete.png", 540, 110, title(540, 110, "Complete!", goldTitle(80)));
  l.button(ls + "btn_next.png", ls + "btn_next2.png", kWideButton, {Tint::Go, "Next", Glyph::ArrowRight});
  l.button(ls + "btn_fdan1.png", ls + "btn_fdan2.png", kRoundButton, {Tint::Other, "", Glyph::Share});
  const std::string lf = "ui/images/levelfail/";
  l.add(lf + "ku.png", 220, 200, [](cairo_t* cr) { drawCat(cr, 220, 200, Mood::Crying); });
  // The number of moves is part of the painted text, so it has to be changed along with the amount
  // the game grants.
  l.button(lf + "btn_for.png", lf + "btn_for2.png", kWideButton, {Tint::Go, "+5 Moves"});
  l.button(lf + "btn_retry1.png", lf + "btn_retry2.png", kWideButton, {Tint::Go, "Retry", Glyph::Retry});
  l.add(lf + "failed.png", 460, 110, title(460, 110, "Failed", greyTitle(84)));
  l.add(lf + "youfailed.png", 600, 120, title(600, 120, "Level failed", blueTitle(76)));
  l.add(lf + "Out_of_moves_.png", 620, 110, title(620, 110, "Out of moves!", pinkTitle(72)));
  // One routine draws both marks, and the last argument picks which.
  l.add(lf + "gou.png", 56, 56, [](cairo_t* cr) { drawMark(cr, 56, 56, true); });
  l.add(lf + "chacha.png", 56, 56, [](cairo_t* cr) { drawMark(cr, 56, 56, false); });

  // Shops.
  const std::string bj = "ui/images/buyJewel/";
  // The pile number goes into the path and to drawGemPile; other folders reuse piles 2 and 3 at
  // smaller sizes.
  for (int t = 1; t <= 4; ++t)
    l.add(bj + "gems" + std::to_string(t) + ".png", 128, 128, [t](cairo_t* cr) { drawGemPile(cr, 128, 128, t); });
  l.add(bj + "hudiejie.png", 200, 110, [](cairo_t* cr) { drawBow(cr, 200, 110); });
  const std::string bl = "ui/images/buyLife/";
  l.button(bl + "btn_bluefull1.png", bl + "btn_blueful2.png", kButton, {Tint::Go, "Refill", Glyph::Heart});
  l.button(bl + "btn_friends.png", bl + "btn_friends2.png", kWideButton, {Tint::Other, "Ask friends", Glyph::Friends});
  l.button(bl + "btn_red1.png", bl + "btn_red2.png", kSmallRound, {Tint::Stop, "", Glyph::Close});
  l.add(bl + "catsmell.png", 200, 180, [](cairo_t* cr) { drawCat(cr, 200, 180, Mood::Content); });
  l.add(bl + "heart.png", 88, 80, [](cairo_t* cr) { drawHeart(cr, 88, 80, palette::heartRed); });
  const std::string bt = "ui/images/buyTool/";
  l.add(bt + "kuangdaoju_.png", 180, 180, [](cairo_t* cr) { drawFrame(cr, 180, 180); });
  l.button(bt + "btn_buy1.png", bt + "btn_buy2.png", kButton, {Tint::Go, "Buy"});

  // Mascot.
  l.add("ui/images/cat/cathead.png", 96, 96, [](cairo_t* cr) { drawCat(cr, 96, 96, Mood::Happy); });
  l.add("ui/images/cat/sadcat.png", 200, 180, [](cairo_t* cr) { drawCat(cr, 200, 180, Mood::Sad); });

  // Daily reward.
  const std::string dr = "ui/images/dailyreward/";
  l.add(dr + "rewardkuang.png", 150, 190, [](cairo_t* cr) { drawFrame(cr, 150, 190); });
  l.add(dr + "moregems2.png", 100, 100, [](cairo_t* cr) { drawGemPile(cr, 100, 100, 2); });

  // Friends popup.
  const std::string fb = "ui/images/facebook/";
  l.add(fb + "ban1.png", 600, 560, [](cairo_t* cr) { drawPanel(cr, 600, 560, {90, true}); });
  l.add(fb + "ban3.png", 520, 200, [](cairo_t* cr) { drawPanel(cr, 520, 200, {0, false}); });
  l.button(fb + "btn_connect1.png", fb + "btn_connect2.png", kWideButton, {Tint::Other, "Connect", Glyph::Friends});
  l.button(fb + "btn_keep1.png", fb + "btn_keep2.png", kWideButton, {Tint::Go, "Keep playing"});
  l.button(fb + "btn_quit1.png", fb + "btn_quit2.png", kWideButton, {Tint::Stop, "Log out", Glyph::Exit});
  l.add(fb + "loginfacebook.png", 560, 100, title(560, 100, "Play with friends!", blueTitle(60)));
  l.add(fb + "logoutfacebool.png", 560, 100, title(560, 100, "Log out?", pinkTitle(64)));

  // Newcomer help.
  // The tutorial turns the hand from pointing left to the swap's direction.
  l.add("ui/images/help/hand.png", 120, 100, [](cairo_t* cr) {
    // drawHand works in an upright box 100 wide and 120 tall, and these two calls lay it on its
    // left side to fill 120 x 100. A point (x, y) lands on (y, 100 - x): the top left corner (0,
    // 0) goes to (0, 100) and (100, 120) goes to (120, 0), so the hand's top edge becomes the left
    // edge. Without the shift every y would be zero or negative, outside the picture.
    cairo_translate(cr, 0, 100);
    cairo_rotate(cr, -M_PI / 2);
    drawHand(cr, 100, 120);
  });
  l.add("ui/images/help/kuang_tishi.png", 560, 220, [](cairo_t* cr) { drawSpeechBubble(cr, 560, 220); });

  // Lucky spin.
  const std::string sp = "ui/images/luckspin/";
  l.add(sp + "spin.png", 520, 520, [](cairo_t* cr) { drawPrizeWheel(cr, 520); });
  l.add(sp + "ban_chouj_.png", 600, 600, [](cairo_t* cr) { drawWheelFrame(cr, 600); });
  l.add(sp + "sanjiaokuang.png", 90, 110, [](cairo_t* cr) { drawWheelPointer(cr, 90, 110); });
  l.add(sp + "cat2.png", 200, 180, [](cairo_t* cr) { drawCat(cr, 200, 180, Mood::Wink); });
  l.add(sp + "gem.png", 72, 72, [gem](cairo_t* cr) { drawGem(cr, 36, 38, 64, gem); });
  l.add(sp + "gems.png", 96, 96, [](cairo_t* cr) { drawGemPile(cr, 96, 96, 3); });
  l.button(sp + "play_free.png", sp + "play_free2.png", kWideButton, {Tint::Go, "Free spin"});
  l.button(sp + "play_spin1.png", sp + "play_spin2.png", kWideButton, {Tint::Go, "Spin", Glyph::Gem});
  // The price shown is this text, whatever number the path carries, and it has to agree with what
  // a spin costs.
  l.add(sp + "15_Gems_to_spin.png", 440, 80, title(440, 80, "30 gems a spin", goldTitle(50)));
  l.add(sp + "Daily_free_spin_once.png", 560, 80, title(560, 80, "One free spin a day!", goldTitle(50)));
  // Column is the third argument and row the fourth, as propIcons expects.
  propIcons(l, sp, 96, "daoju_chuiz.png", "daojushandianshu_0002.png", "daojushandianheng_0001.png", "daoju_bomb.png",
            "daoju_tongse_.png");

  // Unlocked prop.
  const std::string up = "ui/images/unlockprops/";
  l.add(up + "Booster_unlocked.png", 600, 100, title(600, 100, "Booster unlocked!", goldTitle(64)));
  l.add(up + "item_unlocked.png", 520, 100, title(520, 100, "New item!", pinkTitle(70)));
  l.add(up + "hezida.png", 220, 200, [](cairo_t* cr) { drawGiftBox(cr, 220, 200); });
  l.button(up + "btn_con1.png", up + "btn_con2.png", kWideButton, {Tint::Go, "Continue"});
}

// The bones of the two armature characters, at the sizes their files assume.
void armaturePictures(List& l) {
  // These sizes belong to the armature data, so changing one here alone would leave the bone out
  // of step with it. Each appears in the entry and again in the drawing call.
  const std::string g = "armature/girl/";
  l.add(g + "body.png", 220, 240, [](cairo_t* cr) { drawGirlBody(cr, 220, 240); });
  l.add(g + "head.png", 260, 250, [](cairo_t* cr) { drawGirlHead(cr, 260, 250); });
  l.add(g + "eyes.png", 120, 50, [](cairo_t* cr) { drawGirlEyes(cr, 120, 50); });
  l.add(g + "leaf.png", 110, 80, [](cairo_t* cr) { drawGirlLeaf(cr, 110, 80); });
  // Left and right come from one routine, told apart by the last argument: -1 for left, 1 for
  // right. The cat's ears and paws follow the same rule.
  l.add(g + "arm_left.png", 60, 120, [](cairo_t* cr) { drawGirlArm(cr, 60, 120, -1); });
  l.add(g + "arm_right.png", 60, 120, [](cairo_t* cr) { drawGirlArm(cr, 60, 120, 1); });
  l.add(g + "shadow.png", 200, 40, [](cairo_t* cr) { drawGirlShadow(cr, 200, 40); });
  const std::string c = "armature/cat_choujiang2/";
  l.add(c + "body.png", 220, 200, [](cairo_t* cr) { drawCatBody(cr, 220, 200); });
  l.add(c + "head.png", 240, 200, [](cairo_t* cr) { drawCatHead(cr, 240, 200); });
  l.add(c + "eyes.png", 130, 50, [](cairo_t* cr) { drawCatEyes(cr, 130, 50); });
  l.add(c + "ear_left.png", 70, 80, [](cairo_t* cr) { drawCatEar(cr, 70, 80, -1); });
  l.add(c + "ear_right.png", 70, 80, [](cairo_t* cr) { drawCatEar(cr, 70, 80, 1); });
  l.add(c + "paw_left.png", 60, 90, [](cairo_t* cr) { drawCatPaw(cr, 60, 90, -1); });
  l.add(c + "paw_right.png", 60, 90, [](cairo_t* cr) { drawCatPaw(cr, 60, 90, 1); });
  l.add(c + "tail.png", 60, 170, [](cairo_t* cr) { drawCatTail(cr, 60, 170); });
}

// Shared bits the layouts need that no screen names on its own.
void commonPictures(List& l) {
  const std::string c = "ui/images/common/";
  l.add(c + "star.png", 64, 64, [](cairo_t* cr) { drawStar(cr, 64, 64, true); });
  l.add(c + "star_off.png", 64, 64, [](cairo_t* cr) { drawStar(cr, 64, 64, false); });
  l.add(c + "lock.png", 56, 56, [](cairo_t* cr) {
    // The path is a callback with its own context parameter, so glossyFill can lay it down on the
    // context it is given. It captures nothing.
    PathFn disc = [](cairo_t* cc) { circle(cc, 28, 27, 25); };
    // The box is the disc's bounds: centre (28, 27) less radius 25 gives (3, 2), and twice the
    // radius gives 50. Changing the disc means working the box out again.
    glossyFill(cr, disc, hex(0x6A6478), {3, 2, 50, 50});
    drawGlyph(cr, Glyph::Lock, 28, 27, 30);
  });
  l.add(c + "plus.png", 48, 48, [](cairo_t* cr) {
    PathFn disc = [](cairo_t* cc) { circle(cc, 24, 23, 21); };
    // The same sum for the smaller disc: 24 - 21 = 3, 23 - 21 = 2 and 2 x 21 = 42.
    glossyFill(cr, disc, palette::goGreen, {3, 2, 42, 42});
    drawGlyph(cr, Glyph::Plus, 24, 23, 26);
  });
  // Level buttons carry neither text nor glyph, and go through add rather than button, so they
  // have no pressed picture. The current level differs only in its tint.
  l.add(c + "level.png", 88, 92, [](cairo_t* cr) { drawButton(cr, 88, 92, {Tint::Other, "", Glyph::None}); });
  l.add(c + "level_current.png", 88, 92, [](cairo_t* cr) { drawButton(cr, 88, 92, {Tint::Gold, "", Glyph::None}); });
}

}  // namespace

// Builds a fresh list on each call. The builders only append and do not read earlier entries, so
// their order affects nothing but the order of the result.
std::vector<Picture> catalogue() {
  List l;
  boardPictures(l);
  lightPictures(l);
  scenePictures(l);
  screenPictures(l);
  commonPictures(l);
  armaturePictures(l);
  // The move is needed: items is a member of a local, not a local itself, so a plain return would
  // copy every path and recipe.
  return std::move(l.items);
}

}  // namespace artgen
