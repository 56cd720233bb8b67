#pragma once
// The logged-in player's social profile as the host reported it.
#include <string>

#include "engine/base/Ref.h"

class UserInfo : public engine::Ref {
 public:
  std::string userId;
  std::string userName;
  // Relative to the writable directory; see safeHeadPicPath().
  std::string headPicPath;
  bool parsed = false;

  // The head picture's path if it stays inside the writable directory,
  // else empty: the host's text must not reach other files.
  std::string safeHeadPicPath() const;
};
