// A level's map file, as the play screen reads it and builds its board on it.
#include "engine/io/TileMap.h"
#include "fuzz/stage/FuzzStage.h"
#include "layer/GamePlayLayer.h"

namespace {
constexpr const char* kMap = "MissionData/level_1.tmx";
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::Scene* scene = fuzz::startInput(fuzz::Needs::Game);
  const std::string text = fuzz::inputText(data, size);
  if (!engine::TileMap::createWithXML(text, kMap)) fuzz::requireErrorNaming(kMap);
  fuzz::putContentFile(kMap, text);
  engine::RefPtr<GamePlayLayer> play = GamePlayLayer::create();
  scene->addChild(play);
  play->initGame(1);
  play->unscheduleUpdate();
  fuzz::drawFrames(1);
  return 0;
}
