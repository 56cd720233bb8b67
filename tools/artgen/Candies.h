#pragma once
// The six candy kinds, their special variants and the colour candy. Every
// function draws into an 84 x 84 cell; callers scale the context for icons.
#include "Paint.h"

namespace artgen {

enum class Special { None, Row, Column, Bomb };

struct CandyLook {
  int kind = 1;  // 1..6
  Special special = Special::None;
  bool blink = false;   // the brighter bomb-about-to-go-off picture
  bool simple = false;  // goal icon: no fine detail
};

// The silhouette of a kind, centred on (cx, cy); scale 1 fills ~80 % of a cell.
PathFn candyShape(int kind, double cx, double cy, double scale);

void drawCandy(cairo_t* cr, const CandyLook& look);
void drawColourCandy(cairo_t* cr, bool simple);

}  // namespace artgen
