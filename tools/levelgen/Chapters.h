#pragma once
// The five chapters of the orchard, each adding its levels to the book in order.
#include "Book.h"

namespace levelgen {

void orchardGate(Book& book);    // 1 - 23: the tutorial, floors, ice, bricks, first desserts
void berryLanes(Book& book);     // 24 - 53: desserts, jam, holes, bars, six colours
void bakersYard(Book& book);     // 54 - 84: cakes and boxes, bubbles
void sweetWorkshop(Book& book);  // 85 - 114: merge pieces, special-candy goals
void summitGarden(Book& book);   // 115 - 158: everything together

}  // namespace levelgen
