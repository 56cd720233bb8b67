/*
 * Takes JSON snapshots of live game state at the moment of the call: saved data, popups on the
 * running scene, and audio requests.
 */
#include "automation/StateJson.h"

#include "app/PopupTag.h"
#include "data/DataHandle.h"
#include "engine/audio/AudioEngine.h"
#include "engine/scene/Director.h"

using nlohmann::json;

json dataStateJson() { return json::parse(DataHandle::getInstance()->describeState().toJson()); }

json popupsStateJson() {
  json popups = json::array();
  engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
  // Without a running scene the result is an empty array rather than null, so readers can treat it
  // as a list either way.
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
