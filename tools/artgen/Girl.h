#pragma once
// The play screen's berry girl, one picture per bone of her armature:
// body, head, eyes, leaf, arms and the shadow under her.
#include "Paint.h"

namespace artgen {

// Each is fitted into w x h (the armature file's sizes: body 220 x 240,
// head 260 x 250, eyes 120 x 50, leaf 110 x 80, arm 60 x 120, shadow
// 200 x 40). `side` is -1 for the left arm, 1 for the right.
void drawGirlBody(cairo_t* cr, double w, double h);
void drawGirlHead(cairo_t* cr, double w, double h);
void drawGirlEyes(cairo_t* cr, double w, double h);
void drawGirlLeaf(cairo_t* cr, double w, double h);
void drawGirlArm(cairo_t* cr, double w, double h, int side);
void drawGirlShadow(cairo_t* cr, double w, double h);

}  // namespace artgen
