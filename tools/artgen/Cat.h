#pragma once
// The mascot cat: its face in every mood, and the pieces of the lucky-spin
// cat's armature, drawn with the same fur, face and features.
#include "Paint.h"

namespace artgen {

enum class Mood { Happy, Sad, Crying, Content, Wink };
void drawCat(cairo_t* cr, double w, double h, Mood mood);

// The lucky-spin cat's bone pictures, each fitted into w x h (the armature
// file's sizes: body 220 x 200, head 240 x 200, eyes 130 x 50, ear 70 x 80,
// paw 60 x 90, tail 60 x 170). `side` is -1 for the left piece, 1 for the right.
void drawCatBody(cairo_t* cr, double w, double h);
void drawCatHead(cairo_t* cr, double w, double h);
void drawCatEyes(cairo_t* cr, double w, double h);
void drawCatEar(cairo_t* cr, double w, double h, int side);
void drawCatPaw(cairo_t* cr, double w, double h, int side);
void drawCatTail(cairo_t* cr, double w, double h);

}  // namespace artgen
