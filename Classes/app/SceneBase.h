#pragma once
// The game's scenes. The first constructor flag is ignored; the second
// would ask for a physics world, which this game never uses.
#include "engine/scene/Scene.h"

class SceneBase : public engine::Scene {
 public:
  SceneBase(bool unused = false, bool physics = false) {}
  virtual void runWithLayer() {}
};

// Shows `scene`: replaces the running scene, or runs it first.
void showScene(engine::Scene* scene);
