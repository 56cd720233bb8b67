#include "automation/StateJson.h"

#include <string>

#include "app/PopupTag.h"
#include "data/DataHandle.h"
#include "engine/audio/AudioEngine.h"
#include "engine/scene/Director.h"

using nlohmann::json;

json dataStateJson() {
  DataHandle* data = DataHandle::getInstance();
  json tools = json::object(), store = json::object(), daily = json::object(), levels = json::object();
  json unlocked = json::array(), help = json::array();
  for (auto& [tool, count] : data->toolCountInfo)
    if (count != 0) tools[std::to_string(int(tool))] = count;
  for (auto& [tool, on] : data->toolUnlockInfo)
    if (on) unlocked.push_back(int(tool));
  for (auto& [key, value] : data->storeInfo)
    if (value != 0) store[std::to_string(key)] = value;
  for (auto& [day, time] : data->dailyRewardInfo)
    if (time != 0) daily[std::to_string(day)] = time;
  for (int level = 1; level <= DataHandle::kLevelCount; ++level) {
    if (data->getNewComerHelp(level)) help.push_back(level);
    auto it = data->levelStoreData.find(level);
    LevelStoreData saved = it == data->levelStoreData.end() ? LevelStoreData{} : it->second;
    levels[std::to_string(level)] = {{"unlocked", saved.isUnlocked}, {"result", saved.result}};
  }
  auto counter = [&](int key) {
    auto it = data->storeInfo.find(key);
    return it == data->storeInfo.end() ? int64_t(0) : it->second;
  };
  return {{"lives", counter(STORE_LIFE)},
          {"gems", counter(STORE_GEMS)},
          {"lifeCountdown", counter(STORE_LIFE_COUNTDOWN)},
          {"maxLevelId", data->getMaxLevelId()},
          {"levelInd", data->getLevelInd()},
          {"soundOn", data->getSoundOn()},
          {"bgmOn", data->getBgmOn()},
          {"isNewUser", data->isNewUser()},
          {"facebookLogin", data->getFacebookLogin()},
          {"tools", tools},
          {"toolsUnlocked", unlocked},
          {"store", store},
          {"dailyReward", daily},
          {"newComerHelp", help},
          {"levels", levels}};
}

json popupsStateJson() {
  json popups = json::array();
  engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
  if (!scene) return popups;
  scene->findDescendant([&](engine::Node* node) {
    if (auto* tag = dynamic_cast<PopupTag*>(node)) popups.push_back(tag->popupName());
    return false;  // visit the whole tree
  });
  return popups;
}

json audioStateJson() {
  auto* audio = engine::AudioEngine::getInstance();
  json effects = json::array();
  for (auto& e : audio->getEffectRequests()) effects.push_back(e.path);
  return {{"music", audio->getCurrentMusic()}, {"effects", effects}};
}
