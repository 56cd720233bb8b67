/*
 * Both checks use one list of layout files. checkEssentialContent() tries each in turn and then
 * the catalogue flag, stopping at the first failure, while endIfEssential() only compares names,
 * because its caller's read has already failed. Either way endWithout() logs the file and asks the
 * Director to end the run.
 */
#include "app/EssentialContent.h"

#include "data/DataHandle.h"
#include "engine/base/Log.h"
#include "engine/io/LayoutReader.h"
#include "engine/scene/Director.h"

namespace {

const char* const kEssentialLayouts[] = {
    "ui/GameMainScene.ccbi", "ui/GameLevelScene.ccbi", "ui/MapDelegate.ccbi",       "ui/LevelHitNode.ccbi",
    "ui/GamePlayScene.ccbi", "ui/StartLevelNode.ccbi", "ui/LevelSuccessLayer.ccbi", "game/candy.ccbi",
};

void endWithout(const std::string& file) {
  engine::logError("%s: the game cannot run without it; quitting", file.c_str());
  engine::Director::getInstance()->end(kBrokenContentExit);
}

}  // namespace

bool checkEssentialContent() {
  for (const char* file : kEssentialLayouts) {
    if (engine::LayoutReader::canRead(file)) continue;
    endWithout(file);
    return false;
  }
  // Without its catalogue every level would be an empty board.
  if (!DataHandle::getInstance()->catalogueRead) {
    endWithout(DataHandle::kCatalogueFile);
    return false;
  }
  return true;
}

bool endIfEssential(const std::string& file) {
  for (const char* essential : kEssentialLayouts) {
    // The match is on exact text, so callers pass the path spelled as in the list.
    if (file != essential) continue;
    endWithout(file);
    return true;
  }
  return false;
}
