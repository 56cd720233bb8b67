#pragma once
// The registry of armature files: registering a file reads it once and
// makes its armature known by name to Armature::create. Main thread only.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/nodes/ArmatureData.h"

namespace engine {

class ArmatureDataManager {
 public:
  static ArmatureDataManager* getInstance();
  // Forgets every registered file (tests, shutdown).
  static void destroyInstance();

  // Reads the file (through FileUtils) unless it is registered already.
  // False, after one error line naming the file and the fault, when it
  // cannot be read; nothing is registered then.
  bool addArmatureFileInfo(const std::string& path);
  void removeArmatureFileInfo(const std::string& path);

  // Null when no registered file holds an armature of that name.
  std::shared_ptr<const ArmatureData> getArmatureData(const std::string& name) const;

 private:
  ArmatureDataManager() = default;

  // In registration order: a later file wins a name both define.
  std::vector<std::pair<std::string, std::shared_ptr<const ArmatureData>>> files_;
};

}  // namespace engine
