#pragma once
// The "play" section of the automation state: the board's turn flags,
// goals and every cell, keys exactly as the state format documents them.
#include <nlohmann/json.hpp>

class GamePlayLayer;

nlohmann::json playStateJson(const GamePlayLayer& play);
