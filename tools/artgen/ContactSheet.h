#pragma once
// Review sheets: every generated picture tiled with its name, for eyeballing
// the set as a whole.
#include <string>
#include <vector>

#include "Catalogue.h"

namespace artgen {

// Writes contact-sheet-N.png files into `dir`; returns how many.
int writeContactSheets(const std::vector<Picture>& pictures, const std::string& dir);

}  // namespace artgen
