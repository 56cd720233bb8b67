#pragma once
// Item pictures shown on screens: gems, hearts, stars, the pointing hand,
// the props, the prize wheel and friends. Each draws into the box it is given.
#include "Paint.h"

namespace artgen {

void drawGem(cairo_t* cr, double cx, double cy, double size, Rgb color);
void drawGemPile(cairo_t* cr, double w, double h, int tier);  // tier 1..4, growing
void drawHeart(cairo_t* cr, double w, double h, Rgb color);
void drawStar(cairo_t* cr, double w, double h, bool lit);
void drawMark(cairo_t* cr, double w, double h, bool good);  // tick or cross badge

void drawHand(cairo_t* cr, double w, double h);

// Props, in an icon of w x h.
void drawHammer(cairo_t* cr, double w, double h);
void drawLineProp(cairo_t* cr, double w, double h, bool horizontal);
void drawBombProp(cairo_t* cr, double w, double h);
void drawColourProp(cairo_t* cr, double w, double h);

void drawGiftBox(cairo_t* cr, double w, double h);
void drawBow(cairo_t* cr, double w, double h);
void drawCloud(cairo_t* cr, double w, double h);
void drawPrizeWheel(cairo_t* cr, double size);
void drawWheelFrame(cairo_t* cr, double size);
void drawWheelPointer(cairo_t* cr, double w, double h);
void drawStarJar(cairo_t* cr, double size, bool fill);

}  // namespace artgen
