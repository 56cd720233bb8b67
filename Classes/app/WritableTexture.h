#pragma once
// Pictures the host side saved in the writable directory (the player's
// social head picture).
#include <string>

namespace engine {
class Sprite;
}

// Shows the picture at `path`, relative to the writable directory, on
// `sprite`. False, changing nothing, for a null sprite or a missing or
// unreadable file. The picture is cached under its full path, so a host's
// name can never replace one of the game's own pictures in the cache.
bool updateSpriteWithTexture(engine::Sprite* sprite, const std::string& path);
