#pragma once
// Soft light pictures for particles and award moments.
#include "Paint.h"

namespace artgen {

void drawGlowDot(cairo_t* cr, double size, Rgb color);
void drawShine(cairo_t* cr, double size);
void drawRays(cairo_t* cr, double size, Rgb color, int rays);

}  // namespace artgen
