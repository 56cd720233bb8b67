/*
 * Steps the director by its own animation interval, not by measured time, so frames run back to
 * back without waiting for the clock.
 */
#include "engine/platform/headless/HeadlessLoop.h"

#include "engine/scene/Director.h"

namespace engine {

int HeadlessLoop::run(Application& app) {
  if (!launch(app)) return 1;
  if (hasFrameHook()) {
    while (continueAfterFrameHook()) advanceFrames(1);
  }
  terminate();
  return Director::getInstance()->getEndCode();
}

void HeadlessLoop::advanceFrames(int n) {
  Director* director = Director::getInstance();
  for (int i = 0; i < n; ++i) director->mainLoop(float(director->getAnimationInterval()));
}

}  // namespace engine
