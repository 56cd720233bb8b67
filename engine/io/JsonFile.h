#pragma once
// Our JSON content files (particle emitters, armatures). A reader parses the
// file, then builds its result from fields inside readJsonContent; any fault
// (missing file, malformed text, a field of the wrong kind) becomes one error
// line "<file>: <fault>" and an empty result. Nothing escapes a reader.
#include <functional>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/base/Geometry.h"

namespace engine {

using Json = nlohmann::json;

// What a field reader throws; readJsonContent reports it.
class JsonFault : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads `path` through FileUtils and hands the document to `build`; false
// (after the error line) when reading, parsing or building failed.
bool readJsonContent(const std::string& path, const std::function<void(const Json&)>& build);
// The same for text in hand; `source` names it in the error line.
bool parseJsonContent(const std::string& text, const std::string& source,
                      const std::function<void(const Json&)>& build);
// The error line of a content file that is missing or unreadable.
void logUnreadableContentFile(const std::string& path);

// Field readers: an absent key gives the fallback, a present key of the
// wrong kind throws a JsonFault naming the key.
const Json& requiredField(const Json& object, const char* key);
float numberField(const Json& object, const char* key, float fallback);
int intField(const Json& object, const char* key, int fallback);
bool boolField(const Json& object, const char* key, bool fallback);
std::string stringField(const Json& object, const char* key, const std::string& fallback);
// [x, y]
Vec2 vec2Field(const Json& object, const char* key, Vec2 fallback);
// Value of a number, or a fault naming `what` (also for one past a float's range).
float toNumber(const Json& value, const std::string& what);
// "name", in double quotes, as faults cite keys and names.
std::string inQuotes(const std::string& name);
// A fault for the first key of `object` outside `known`, so typos in
// content never go unnoticed.
void rejectUnknownKeys(const Json& object, std::initializer_list<const char*> known);
// Runs `body`; a fault inside it is reported with "`where`: " in front.
void inContext(const std::string& where, const std::function<void()>& body);

}  // namespace engine
