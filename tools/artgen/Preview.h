#pragma once
// Review mock-ups that put pictures together the way the game does (a board
// with its tray outline, joined map pages, a menu screen), to judge the set
// in context. Written next to the contact sheets; the game never reads them.
#include <string>

namespace artgen {

void writePreviews(const std::string& dir);

}  // namespace artgen
