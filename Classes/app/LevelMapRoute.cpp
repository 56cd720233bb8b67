/*
 * Forwards requests for the level map to one installed function, held in a static.
 */
#include "app/LevelMapRoute.h"

#include "engine/base/Log.h"

namespace {

LevelMapRoute::Show& route() {
  static LevelMapRoute::Show show;
  return show;
}

}  // namespace

void LevelMapRoute::install(Show show) { route() = std::move(show); }

void LevelMapRoute::showLevelMap() { showLevelMap(0, false); }

void LevelMapRoute::showLevelMap(int level, bool openStartPanel) {
  // Calling an empty std::function would throw, so this test has to come before the call.
  if (!route()) {
    engine::log("LevelMapRoute: no level map installed; level %d stays", level);
    return;
  }
  route()(level, openStartPanel);
}
