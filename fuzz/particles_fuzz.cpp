// A particle emitter file, made into an emitter that runs for a second.
#include "engine/nodes/ParticleConfig.h"
#include "engine/nodes/ParticleSystem.h"
#include "fuzz/stage/FuzzStage.h"

namespace {
constexpr const char* kEmitter = "particles/fuzz.json";
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::Scene* scene = fuzz::startInput();
  std::optional<engine::ParticleConfig> config = engine::parseParticleConfig(fuzz::inputText(data, size), kEmitter);
  if (!config) {
    fuzz::requireErrorNaming(kEmitter);
    return 0;
  }
  engine::RefPtr<engine::ParticleSystem> emitter = engine::ParticleSystem::createWithConfig(*config);
  // The emitter file itself was accepted by now, so the error line must name the picture it asks
  // for, not kEmitter.
  if (!emitter) {
    fuzz::requireErrorNaming(config->texture);
    return 0;
  }
  emitter->setPosition(engine::Vec2(400, 640));
  scene->addChild(emitter);
  // Sixty steps of 1/60 s make one second; the scene is advanced in each step, but only the last
  // frame is rasterised.
  fuzz::drawFrames(60);
  return 0;
}
