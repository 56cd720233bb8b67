#pragma once
// The pictures only one screen shows, and by far the game's largest: the
// level map's pages, the play screen's backgrounds and the menu's (two
// thirds of everything decoded at start-up). Once a screen has replaced the one before, those
// that nothing on it shows are dropped; a screen that needs them again
// decodes them as it builds.
#include "engine/scene/Scene.h"

// Drops them on the first frame `scene` runs, when the screen it replaced
// is gone.
void dropOtherScreensPicturesOnceShown(engine::Scene* scene);
