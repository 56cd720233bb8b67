#pragma once
// The life timer's text, "mm:ss" with two digits each.
#include <cstdio>
#include <string>

inline std::string timeText(int minutes, int seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2d:%.2d", minutes, seconds);
  return text;
}
