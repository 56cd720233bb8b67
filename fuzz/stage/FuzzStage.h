#pragma once
// What every fuzz target shares. The engine is set up before the first
// input, as the game sets itself up headless: the ordinary build's assets on
// the search path, a scratch folder as the writable directory, and a small
// view drawn by the headless backend; for a target that runs the game's own
// code, the game's data as well (GameStage.h). Each input then gets a fresh
// scene, and its error lines
// are kept so that the target can insist that an input it refused said why,
// in one line naming the source; a refusal without that line counts as a
// crash, as every sanitizer report does.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"

namespace fuzz {

// The writable directory of this run (removed at exit), ending with '/'.
// It also comes first on the search path, so that a target can put its
// input where the game looks for a content file.
const std::string& scratchFolder();
// Writes `text` to `name` below the scratch folder; the game finds it there
// before the assets' file of that name.
void putContentFile(const std::string& name, const std::string& text);

enum class Needs { Engine, Game };

// Starts one input: a fresh running scene, no error lines yet.
engine::Scene* startInput(Needs needs = Needs::Engine);
std::string inputText(const uint8_t* data, size_t size);

// Advances the director `frames` frames and rasterises the last one, so that
// whatever the input made is laid out, animated and drawn.
void drawFrames(int frames);

// The error lines since startInput().
const std::vector<std::string>& errorLines();
// Aborts unless an error line since startInput() names `source`.
void requireErrorNaming(const std::string& source);

}  // namespace fuzz
