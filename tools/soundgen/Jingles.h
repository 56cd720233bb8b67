#pragma once
// The short pieces played once as background music at the end of a level.
#include "Signal.h"

namespace soundgen {

Stereo winJingle();   // a bright little fanfare
Stereo loseJingle();  // a soft, falling "never mind"

}  // namespace soundgen
