#pragma once
// What a level needs before it can be played: its board map with at least
// one cell, and a catalogue entry that gives it moves and candies. A level
// without them is refused where it would be entered, and the level map
// stays; each fault is one line naming its file.
#include <string>

#include "engine/base/Ref.h"
#include "engine/io/TileMap.h"

// "MissionData/level_%d.tmx"
std::string levelMapFile(int level);
// The level's board map; null after one error line when it cannot be read
// or has no board cell in its "color" layer.
engine::RefPtr<engine::TileMap> readLevelMap(int level);
// False after one line naming what keeps the level from being played.
bool canPlayLevel(int level);
