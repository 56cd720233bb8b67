#include "app/Screen.h"
#include "engine/scene/Node.h"
  #  include "engine/audio/sdl/MixerAudioEngine.h"
