#pragma once
// The game's scenes. The first constructor flag is ignored; the second
// would ask for a physics world, which this game never uses.
#include "engine/io/LoaderRegistry.h"
#include "engine/scene/Scene.h"

class SceneBase : public engine::Scene {
 public:
  SceneBase(bool unused = false, bool physics = false) {}
  virtual void runWithLayer() {}
};

// Shows `scene`: replaces the running scene, or runs it first.
void showScene(engine::Scene* scene);

// A plain scene, named for automation ("menu", "map", "play"); null when
// the platform cannot make one.
engine::RefPtr<engine::Scene> createNamedScene(const char* name);
// Reads a screen's layout with the scene as owner and adds its root; a
// screen the game cannot run without that gives none ends the run.
void addLayoutToScene(engine::Scene* scene, const char* file, engine::LoaderRegistry loaders);
