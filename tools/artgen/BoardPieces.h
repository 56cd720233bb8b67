#pragma once
// Everything that lives on the board besides candies: collectables,
// obstacles, floor tiles and the tray outline. All cell pieces are drawn
// into an 84 x 84 cell unless a size is given.
#include "Paint.h"

namespace artgen {

void drawCupcake(cairo_t* cr);              // the cake piece
void drawDessert(cairo_t* cr, int layers);  // 1..3 tiers
void drawBloom(cairo_t* cr, int stage);     // merge piece, stages 1..3
void drawBubble(cairo_t* cr);
void drawJam(cairo_t* cr);
void drawIce(cairo_t* cr, int layers);  // 1..3, cracks grow as layers go
void drawIceFloor(cairo_t* cr);
void drawBiscuit(cairo_t* cr, int layers);   // brick, 1..3 stacked slabs
void drawFrosting(cairo_t* cr, int layers);  // floor background, 1..3
void drawFloorTile(cairo_t* cr);
void drawBar(cairo_t* cr, double w, double h, bool cracked);  // wooden rod filling w x h
void drawBarIcon(cairo_t* cr);                                // a rod across a cell, for goals
void drawCakeBox(cairo_t* cr, double w, double h);
void drawLightningBolt(cairo_t* cr);
void drawSpecialPair(cairo_t* cr, bool withBomb, bool simple);  // the two swapped specials

// Tray outline pieces (see the board outline rules): a 9-wide strip whose
// right edge touches the board, an 18 x 18 outer corner whose board corner
// sits 9 in from its left and top, and a 9 x 9 inner corner anchored at the
// concave vertex in its top-left.
void drawOutlineStrip(cairo_t* cr, double length);
void drawOuterCorner(cairo_t* cr);
void drawInnerCorner(cairo_t* cr);

}  // namespace artgen
