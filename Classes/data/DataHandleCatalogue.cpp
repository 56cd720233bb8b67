// The level catalogue "data/MissionData.plist" and the questions the board asks of it.
#include <algorithm>
#include <cstdlib>

#include "app/GameRandom.h"
#include "data/DataHandle.h"
#include "engine/base/Log.h"
#include "engine/base/NumberText.h"
#include "engine/io/FileUtils.h"
#include "engine/io/PropertyList.h"

namespace {

constexpr const char* kCatalogue = DataHandle::kCatalogueFile;

// Each number of a comma list as atoi reads its piece (an empty piece is 0).
template <class F>
void forEachNumber(const std::string& list, F visit) {
  for (size_t start = 0;;) {
    const size_t comma = list.find(',', start);
    visit(engine::leadingInt(list.c_str() + start));  // it stops at the comma
    if (comma == std::string::npos) return;
    start = comma + 1;
  }
}

std::vector<int> readNumberList(const std::string& list) {
  std::vector<int> numbers;
  forEachNumber(list, [&](int number) { numbers.push_back(number); });
  return numbers;
}

LevelInfo readLevelInfo(const engine::Value& entry) {
  auto number = [&entry](const char* field) { return entry[field].asInt(); };
  auto text = [&entry](const char* field) { return entry[field].asString(); };
  LevelInfo info;
  info.levelType = number("levelType");
  info.typeCount = number("typeCount");
  info.stepCount = number("stepCount");
  info.isDrop = number("isDrop");
  info.star_1 = number("star_1");
  info.star_2 = number("star_2");
  info.star_3 = number("star_3");
  info.candys = text("candys");
  info.dropCols = text("dropCols");
  info.bubbleDropCols = text("bubbleDropCols");
  info.cakeDropCols = text("cakeDropCols");
  info.candyNumbers = readNumberList(info.candys);
  info.dropColNumbers = readNumberList(info.dropCols);
  info.bubbleDropColNumbers = readNumberList(info.bubbleDropCols);
  info.cakeDropColNumbers = readNumberList(info.cakeDropCols);
  info.taskType1 = number("taskType1");
  info.taskCount1 = number("taskCount1");
  info.taskType2 = number("taskType2");
  info.taskCount2 = number("taskCount2");
  info.taskType3 = number("taskType3");
  info.taskCount3 = number("taskCount3");
  info.taskType4 = number("taskType4");
  info.taskCount4 = number("taskCount4");
  info.unlockProps = number("unlockProps");
  info.unlockPropsNum = number("unlockPropsNum");
  info.isSuperStarTime = number("isSuperStarTime");
  info.isRate = number("isRate");
  return info;
}

bool isKnownGoal(int type) {
  return (type >= GOAL_NONE && type <= GOAL_JAM) || (type >= GOAL_LIGHTNING && type <= GOAL_COMBO_LIGHTNING_BOMB);
}

bool isCandyKind(int type) { return type >= CANDY_1 && type <= CANDY_BRICK_HOLD; }

// A goal the board can never count would keep the level from being won;
// the slot is emptied instead. Returns whether any slot was.
bool dropUnknownGoals(LevelInfo& info) {
  bool dropped = false;
  for (auto [type, count] :
       {std::pair{&info.taskType1, &info.taskCount1}, std::pair{&info.taskType2, &info.taskCount2},
        std::pair{&info.taskType3, &info.taskCount3}, std::pair{&info.taskType4, &info.taskCount4}}) {
    if (isKnownGoal(*type)) continue;
    *type = GOAL_NONE;
    *count = 0;
    dropped = true;
  }
  return dropped;
}

// The types a level draws from, in the catalogue's order; see getLevelRandomTypes.
template <class F>
void forEachRandomType(const DataHandle& data, int level, F visit) {
  // An empty piece (a trailing comma) or a 0 names no candy; drawing it
  // would leave a hole in the board, and a number no kind has, a piece no rule knows.
  for (int type : data.getLevelInfo(level).candyNumbers)
    if (isCandyKind(type)) visit(CandyType(type));
  if (data.isTarget(level, GOAL_BARFIX)) visit(CANDY_BARFIX_1);
}

// One line for all levels that share a fault, so a broken file is not a flood.
void reportLevels(const std::vector<int>& levels, const char* fault, const char* outcome = "they play as empty") {
  if (levels.empty()) return;
  engine::logError("%s: %zu level(s) %s (first: level %d); %s", kCatalogue, levels.size(), fault, levels.front(),
                   outcome);
}

}  // namespace

void DataHandle::initLevelInfo() {
  engine::Value root;
  if (!engine::FileUtils::getInstance()->isFileExist(kCatalogue)) {
    engine::logError("Classes/data/DataHandle: initLevelInfo: %s not found; every level is empty", kCatalogue);
  } else {
    root = engine::readPropertyList(kCatalogue);  // a malformed file reports itself and reads null
    if (!root.isNull() && !root.isDict())
      engine::logError("%s: the root is not a dictionary; every level is empty", kCatalogue);
  }
  catalogueRead = root.isDict();
  std::vector<int> missing, withoutTypes, unknownTypes, unknownGoals;
  for (int level = 1; level <= kLevelCount; ++level) {
    const engine::Value& entry = root[std::to_string(level)];
    LevelInfo& info = levelInfos[level] = readLevelInfo(entry);
    if (!root.isDict()) continue;
    if (!entry.isDict()) {
      missing.push_back(level);
      continue;
    }
    if (dropUnknownGoals(info)) unknownGoals.push_back(level);
    bool unknownType = false;
    forEachNumber(info.candys,
                  [&](int type) { unknownType = unknownType || (type != CANDY_NONE && !isCandyKind(type)); });
    if (getLevelRandomTypes(level).empty())
      withoutTypes.push_back(level);
    else if (unknownType)
      unknownTypes.push_back(level);
  }
  reportLevels(missing, "have no entry");
  reportLevels(unknownGoals, "name a task type that is no goal", "those slots stay empty");
  reportLevels(unknownTypes, "list candy types in \"candys\" that do not exist", "those are never drawn");
  reportLevels(withoutTypes, "list no candy types in \"candys\"");
}

const LevelInfo& DataHandle::getLevelInfo(int level) const {
  static const LevelInfo empty;
  auto it = levelInfos.find(level);
  return it == levelInfos.end() ? empty : it->second;
}

std::vector<CandyType> DataHandle::getLevelRandomTypes(int level) const {
  std::vector<CandyType> types;
  forEachRandomType(*this, level, [&](CandyType type) { types.push_back(type); });
  return types;
}

CandyType DataHandle::randomCandyType(int level, const std::vector<CandyType>& excluded) const {
  auto isExcluded = [&](CandyType type) { return std::find(excluded.begin(), excluded.end(), type) != excluded.end(); };
  size_t all = 0, allowed = 0;
  forEachRandomType(*this, level, [&](CandyType type) {
    ++all;
    allowed += !isExcluded(type);
  });
  // With every type excluded a repeat beats no candy; a level without types was reported at load.
  if (all == 0) return CANDY_1;
  const bool skipExcluded = allowed > 0;
  size_t pick = size_t(randomBelow(int(skipExcluded ? allowed : all)));
  CandyType chosen = CANDY_1;
  forEachRandomType(*this, level, [&](CandyType type) {
    if (skipExcluded && isExcluded(type)) return;
    if (pick-- == 0) chosen = type;
  });
  return chosen;
}

bool DataHandle::isTarget(int level, GoalType goal) const {
  const LevelInfo& info = getLevelInfo(level);
  for (int slot = 1; slot <= 4; ++slot)
    if (info.taskType(slot) == goal) return true;
  return false;
}

bool DataHandle::isDropWithCol(int kind, int level, int col) const {
  const LevelInfo& info = getLevelInfo(level);
  const std::vector<int>* list = kind == 1   ? &info.dropColNumbers
                                 : kind == 2 ? &info.bubbleDropColNumbers
                                 : kind == 3 ? &info.cakeDropColNumbers
                                             : nullptr;
  return list && std::find(list->begin(), list->end(), col + 1) != list->end();
}

bool DataHandle::isDrop(int level) const { return getLevelInfo(level).isDrop == 1; }

LevelRules DataHandle::getLevelRules(int level) const {
  const LevelInfo& info = getLevelInfo(level);
  LevelRules rules;
  const std::vector<int>* lists[] = {&info.dropColNumbers, &info.bubbleDropColNumbers, &info.cakeDropColNumbers};
  for (int kind = 0; kind < 3; ++kind)
    for (int number : *lists[kind])
      if (number >= 0 && number < 32) rules.dropColumns[kind] |= 1u << number;
  rules.isDrop = isDrop(level);
  rules.randomTypes = getLevelRandomTypes(level);
  return rules;
}
