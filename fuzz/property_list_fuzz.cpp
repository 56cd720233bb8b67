// The level catalogue, a property list, as the game's data handle reads it
// and answers the play screen's questions from it.
#include <string>

#include "data/DataHandle.h"
#include "engine/io/PropertyList.h"
#include "fuzz/stage/FuzzStage.h"
#include "node/GoalPictures.h"

namespace {
constexpr const char* kCatalogue = "data/MissionData.plist";
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::startInput(fuzz::Needs::Game);
  const std::string text = fuzz::inputText(data, size);
  if (engine::readPropertyListFromString(text, kCatalogue).isNull()) fuzz::requireErrorNaming(kCatalogue);
  fuzz::putContentFile(kCatalogue, text);
  DataHandle* handle = DataHandle::getInstance();
  handle->levelInfos.clear();
  handle->initLevelInfo();
  for (int level = 0; level <= DataHandle::kLevelCount + 1; ++level) {
    handle->getLevelRules(level);
    const LevelInfo& info = handle->getLevelInfo(level);
    for (int slot = 1; slot <= 4; ++slot) {  // what the play screen's goal slots show
      goalSmallPicture(info.taskType(slot));
      std::to_string(info.taskCount(slot));
    }
    handle->randomCandyType(level, {CANDY_1});
  }
  return 0;
}
