// An armature file, made into a figure that plays each of its movements
// (the first few) for some frames, blended from the one before.
#include "engine/nodes/Armature.h"
#include "engine/nodes/ArmatureData.h"
#include "fuzz/stage/FuzzStage.h"

namespace {
constexpr const char* kArmature = "armature/fuzz/fuzz.ExportJson";
constexpr int kMovementsPlayed = 4;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::Scene* scene = fuzz::startInput();
  std::shared_ptr<const engine::ArmatureData> armature =
      engine::parseArmatureData(fuzz::inputText(data, size), kArmature);
  if (!armature) {
    fuzz::requireErrorNaming(kArmature);
    return 0;
  }
  engine::RefPtr<engine::Armature> figure = engine::Armature::createWithData(armature);
  figure->setPosition(engine::Vec2(400, 640));
  scene->addChild(figure);
  fuzz::drawFrames(1);
  engine::ArmatureAnimation* animation = figure->getAnimation();
  for (int i = 0; i < animation->getMovementCount() && i < kMovementsPlayed; ++i) {
    animation->playWithIndex(i);
    fuzz::drawFrames(5);
  }
  return 0;
}
