#include "app/GameRandom.h"

#include <cstdlib>

#include "engine/base/Clock.h"
#include "engine/nodes/ParticleSystem.h"

namespace {
bool hasFixedSeed = false;
long fixedSeed = 0;
RandomDrawTap drawTap = nullptr;
}  // namespace

void setFixedRandomSeed(long seed) {
  hasFixedSeed = true;
  fixedSeed = seed;
}

void clearFixedRandomSeed() { hasFixedSeed = false; }

void seedRandomFromTime() {
  const long seed = hasFixedSeed ? fixedSeed : long(engine::Clock::get().now());
  srand48(seed);
  // The effects' particles draw apart: how many a frame emits must not shift the rules' draws.
  engine::ParticleSystem::seedRandom(seed);
}

int randomBelow(int n) {
  const int drawn = int(lrand48() % long(n));
  if (drawTap) drawTap(n, drawn);
  return drawn;
}

int effectRandomBelow(int n) { return int(lrand48() % long(n)); }

void setRandomDrawTap(RandomDrawTap tap) { drawTap = tap; }
