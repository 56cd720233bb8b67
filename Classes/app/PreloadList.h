#pragma once
// Every picture the screens use, decoded while the loading screen shows so
// that no later screen decodes in front of the player.
#include <array>

constexpr int kPreloadImageCount = 193;
extern const std::array<const char*, kPreloadImageCount> reloadRes;
