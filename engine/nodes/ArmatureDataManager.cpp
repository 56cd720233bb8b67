/*
 * Keeps loaded armatures in a list in registration order and finds them by name from the newest
 * back. Entries are shared, so removing a file leaves armatures already built from it working.
 */
#include "engine/nodes/ArmatureDataManager.h"

#include <algorithm>

namespace engine {
namespace {

std::unique_ptr<ArmatureDataManager>& instance() {
  static std::unique_ptr<ArmatureDataManager> manager;
  return manager;
}

}  // namespace

ArmatureDataManager* ArmatureDataManager::getInstance() {
  if (!instance()) instance().reset(new ArmatureDataManager());
  return instance().get();
}

// Pointers from getInstance() dangle after this; the next call makes an empty registry.
void ArmatureDataManager::destroyInstance() { instance().reset(); }

bool ArmatureDataManager::addArmatureFileInfo(const std::string& path) {
  // A path already listed succeeds without being read again, and keeps its place in the order.
  for (const auto& file : files_)
    if (file.first == path) return true;
  auto data = loadArmatureData(path);
  if (!data) return false;
  files_.emplace_back(path, std::move(data));
  return true;
}

void ArmatureDataManager::removeArmatureFileInfo(const std::string& path) {
  files_.erase(std::remove_if(files_.begin(), files_.end(), [&](const auto& file) { return file.first == path; }),
               files_.end());
}

std::shared_ptr<const ArmatureData> ArmatureDataManager::getArmatureData(const std::string& name) const {
  for (auto it = files_.rbegin(); it != files_.rend(); ++it)
    if (it->second->name == name) return it->second;
  return nullptr;
}

}  // namespace engine
