#pragma once
// The background music: gentle, major-key loops of whole bars.
#include "Signal.h"

namespace soundgen {

Stereo orchardLoop();  // menu and level map
Stereo playLoop();     // inside a level
Stereo spinLoop();     // the lucky-spin wheel

}  // namespace soundgen
