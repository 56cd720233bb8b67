/*
 * Hands a parsed document to a builder and turns what the builder throws into one logged line and
 * a false result. The field readers throw JsonFault for a wrong value, inContext() puts the place
 * in front as the fault passes outward, and the two entry points catch it at the end. Files come
 * from JsonDocumentCache, while text in hand is parsed anew at each call.
 */
#include "engine/io/JsonFile.h"

#include <cmath>
#include <limits>

#include "engine/base/JsonText.h"
#include "engine/base/Log.h"
#include "engine/io/JsonDocumentCache.h"

namespace engine {
namespace {

// Null for an absent key and also when `object` is no object, so the optional readers then give
// their fallback. A key present with a JSON null is found, and fails the reader's type check.
const Json* optionalField(const Json& object, const char* key) {
  if (!object.is_object()) return nullptr;
  auto it = object.find(key);
  return it == object.end() ? nullptr : &*it;
}

}  // namespace

bool parseJsonContent(const std::string& text, const std::string& source,
                      const std::function<void(const Json&)>& build) {
  try {
    Json document = parseJsonText(text);
    build(document);
    return true;
  } catch (const std::exception& e) {
    logError("%s: %s", source.c_str(), withoutJsonExceptionTag(e.what()).c_str());
  }
  return false;
}

bool readJsonContent(const std::string& path, const std::function<void(const Json&)>& build) {
  JsonDocumentCache::Fault fault;
  std::string detail;
  // This hold keeps the document alive through build(), even if the cache drops its entry
  // meanwhile.
  std::shared_ptr<const Json> document = JsonDocumentCache::instance().find(path, fault, detail);
  if (fault == JsonDocumentCache::Fault::Malformed) {
    logError("%s: %s", path.c_str(), detail.c_str());
    return false;
  }
  // Malformed text has returned above, so null here means the file could not be read.
  if (!document) {
    logUnreadableContentFile(path);
    return false;
  }
  try {
    build(*document);
    return true;
  } catch (const std::exception& e) {
    logError("%s: %s", path.c_str(), withoutJsonExceptionTag(e.what()).c_str());
  }
  return false;
}

void logUnreadableContentFile(const std::string& path) {
  logError("%s: cannot read the file (not found in the search paths, or unreadable)", path.c_str());
}

// The result refers into `object` and is valid only as long as that is.
const Json& requiredField(const Json& object, const char* key) {
  if (!object.is_object()) throw JsonFault("expected an object holding " + inQuotes(key));
  auto it = object.find(key);
  if (it == object.end()) throw JsonFault("missing " + inQuotes(key));
  return *it;
}

float toNumber(const Json& value, const std::string& what) {
  if (!value.is_number()) throw JsonFault(what + " must be a number");
  // Past a float's range it would read as infinity.
  const double number = value.get<double>();
  // Written as a negated comparison so that NaN, which compares false with everything, is refused
  // too. 1e39 fits a double but exceeds the largest float, about 3.4e38, and throws.
  if (!(std::fabs(number) <= std::numeric_limits<float>::max())) throw JsonFault(what + " is out of range");
  return float(number);
}

float numberField(const Json& object, const char* key, float fallback) {
  const Json* v = optionalField(object, key);
  return v ? toNumber(*v, inQuotes(key)) : fallback;
}

int intField(const Json& object, const char* key, int fallback) {
  const Json* v = optionalField(object, key);
  if (!v) return fallback;
  // Goes by how the number is written: 3 passes, 3.0 is a floating-point value and throws.
  if (!v->is_number_integer()) throw JsonFault(inQuotes(key) + " must be a whole number");
  return v->get<int>();
}

bool boolField(const Json& object, const char* key, bool fallback) {
  const Json* v = optionalField(object, key);
  if (!v) return fallback;
  if (!v->is_boolean()) throw JsonFault(inQuotes(key) + " must be true or false");
  return v->get<bool>();
}

std::string stringField(const Json& object, const char* key, const std::string& fallback) {
  const Json* v = optionalField(object, key);
  if (!v) return fallback;
  if (!v->is_string()) throw JsonFault(inQuotes(key) + " must be a string");
  return v->get<std::string>();
}

Vec2 vec2Field(const Json& object, const char* key, Vec2 fallback) {
  const Json* v = optionalField(object, key);
  if (!v) return fallback;
  if (!v->is_array() || v->size() != 2) throw JsonFault(inQuotes(key) + " must be [x, y]");
  return Vec2(toNumber((*v)[0], inQuotes(key)), toNumber((*v)[1], inQuotes(key)));
}

std::string inQuotes(const std::string& name) { return "\"" + name + "\""; }

void rejectUnknownKeys(const Json& object, std::initializer_list<const char*> known) {
  for (auto it = object.begin(); it != object.end(); ++it) {
    bool found = false;
    for (const char* key : known) found = found || it.key() == key;
    if (!found) throw JsonFault("unknown key " + inQuotes(it.key()));
  }
}

// Calls may nest, each adding its part in front: "a" around "b" around a fault reads "a: b: " and
// then the fault. Any std::exception from `body` leaves as a JsonFault.
void inContext(const std::string& where, const std::function<void()>& body) {
  try {
    body();
  } catch (const std::exception& e) {
    throw JsonFault(where + ": " + withoutJsonExceptionTag(e.what()));
  }
}

}  // namespace engine
