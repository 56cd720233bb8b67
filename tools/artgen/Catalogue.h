#pragma once
// The content list: every picture the game uses, by its path under the
// asset directory, with its size and the recipe that draws it.
#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

namespace artgen {

struct Picture {
  std::string path;
  int width;
  int height;
  std::function<void(cairo_t*)> draw;
};

std::vector<Picture> catalogue();

}  // namespace artgen
