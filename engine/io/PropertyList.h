#pragma once
// Reads XML property lists into Values: dict, array, string, integer, real, true/false;
// dates and base64 data stay text. A malformed file logs one line (file, fault) and gives null.
#include <string>

#include "engine/base/Value.h"

namespace engine {

// `path` is found through FileUtils.
Value readPropertyList(const std::string& path);
// `sourceName` only labels error lines.
Value readPropertyListFromString(const std::string& xml, const std::string& sourceName = "<string>");

}  // namespace engine
