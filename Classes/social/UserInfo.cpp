/*
 * Checks the picture path part by part: "a/../b.png" gives an empty text, while "a..b.png" passes.
 */
#include "social/UserInfo.h"

#include <sstream>

std::string UserInfo::safeHeadPicPath() const {
  if (headPicPath.empty() || headPicPath[0] == '/' || headPicPath.find('\\') != std::string::npos) return "";
  std::istringstream parts(headPicPath);
  for (std::string part; std::getline(parts, part, '/');)
    if (part == "..") return "";
  return headPicPath;
}
