#pragma once
// The game's state as automation reads it (`dump`, `expect`). Keys are the
// documented ones; numbers are integers and flags booleans.
#include <functional>

#include <nlohmann/json.hpp>

// The "data" section: the player's saved progress and economy.
nlohmann::json dataStateJson();
// Class names (or layout files) of the popups open on the running scene.
nlohmann::json popupsStateJson();
// The "audio" section: the current music and every effect asked for.
nlohmann::json audioStateJson();
