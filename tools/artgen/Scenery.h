#pragma once
// Full-screen backdrops and the level map: one continuous landscape that the
// map pages cut into equal slices, so neighbouring pages join seamlessly.
#include <string>
#include <vector>

#include "Paint.h"

namespace artgen {

enum class Scene { Meadow, Orchard, Sunset, Night, Menu };
void drawBackdrop(cairo_t* cr, double w, double h, Scene scene);

struct MapLayout {
  static constexpr int kPages = 8;
  static constexpr int kPageWidth = 1100;
  static constexpr int kHeight = 1280;
  static constexpr int kLevels = 158;
};
// Page 1..8 of the map strip.
void drawMapPage(cairo_t* cr, int page);
// Where each level button sits on the path, in map coordinates with the
// origin at the bottom left (as the layouts place nodes): level 1 first.
std::vector<Pt> mapLevelPositions();

}  // namespace artgen
