/*
 * Reads the fields of one JSON object into plain values, checking the form before converting, so
 * that a malformed value gives an error line instead of an exception. The getters go through
 * find(), which looks in a prebuilt index or in the object itself and notes the address of what it
 * found. reportUnknownFields() compares those addresses with the object's members, so it belongs
 * after the last getter. Index and addresses point into the JSON object, which has to stay alive
 * and unchanged meanwhile.
 */
#include "engine/io/LayoutFields.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"

namespace engine {

namespace {

// Adding 0.5 before the cast rounds to the nearest whole: 127.5 gives 128. The clamp comes first,
// so 300 ends as 255.5 and is cut to 255 rather than wrapping.
uint8_t colorChannel(const nlohmann::json& j) { return uint8_t(std::clamp(j.get<double>(), 0.0, 255.0) + 0.5); }

// Both bounds are inclusive. Callers index the elements without further checks once this has
// passed.
bool isNumberArray(const nlohmann::json& j, size_t minSize, size_t maxSize) {
  if (!j.is_array() || j.size() < minSize || j.size() > maxSize) return false;
  return std::all_of(j.begin(), j.end(), [](const nlohmann::json& e) { return e.is_number(); });
}

}  // namespace

// A non-object leaves the index empty, so lookups in it find nothing.
LayoutFieldIndex::LayoutFieldIndex(const nlohmann::json& object) {
  if (!object.is_object()) return;
  fields_.reserve(object.size());
  for (auto it = object.begin(); it != object.end(); ++it) fields_.emplace_back(it.key(), &*it);
}

const nlohmann::json* LayoutFieldIndex::find(const char* key) const {
  const std::string_view wanted(key);
  for (const auto& [name, value] : fields_)
    if (name == wanted) return value;
  return nullptr;
}

LayoutFields::LayoutFields(const nlohmann::json& object, const std::string& file, const std::string& path)
    : object_(object), file_(file), path_(path) {}

LayoutFields::LayoutFields(const nlohmann::json& object, const LayoutFieldIndex& index, const std::string& file,
                           const std::string& path)
    : object_(object), index_(&index), file_(file), path_(path) {}

const nlohmann::json* LayoutFields::find(const char* key) const {
  if (!object_.is_object()) return nullptr;
  const nlohmann::json* value = nullptr;
  if (index_) {
    value = index_->find(key);
  } else {
    auto it = object_.find(key);
    if (it != object_.end()) value = &*it;
  }
  // Noted before any type check: a field of the wrong type is not reported again as unknown. has()
  // counts as asking too.
  if (value) asked_.push_back(value);
  return value;
}

void LayoutFields::reportUnknownFields() const {
  if (!object_.is_object()) return;
  std::string unknown;
  for (auto it = object_.begin(); it != object_.end(); ++it)
    if (std::find(asked_.begin(), asked_.end(), &*it) == asked_.end())
      unknown += (unknown.empty() ? "\"" : ", \"") + it.key() + "\"";
  if (!unknown.empty()) error("unknown field %s", unknown.c_str());
}

// Text past 1023 characters is cut off. The document's own object has an empty path, printed as
// "/".
void LayoutFields::error(const char* fmt, ...) const {
  char message[1024];
  va_list args;
  va_start(args, fmt);
  vsnprintf(message, sizeof message, fmt, args);
  va_end(args);
  logError("layout \"%s\" %s: %s", file_.c_str(), path_.empty() ? "/" : path_.c_str(), message);
}

void LayoutFields::wrongType(const char* key, const char* expected) const {
  error("field \"%s\" must be %s", key, expected);
}

// The type test comes first because get<T>() throws on a mismatched type.
template <class T>
bool LayoutFields::getTyped(const char* key, bool (*accepts)(const nlohmann::json&), const char* expected,
                            T& out) const {
  const nlohmann::json* j = find(key);
  if (!j) return false;
  if (!accepts(*j)) {
    wrongType(key, expected);
    return false;
  }
  out = j->get<T>();
  return true;
}

bool LayoutFields::getString(const char* key, std::string& out) const {
  return getTyped(
      key, [](const nlohmann::json& j) { return j.is_string(); }, "a string", out);
}

bool LayoutFields::getFloat(const char* key, float& out) const {
  return getTyped(
      key, [](const nlohmann::json& j) { return j.is_number(); }, "a number", out);
}

// A value stored as a float is refused, even 3.0, rather than truncated.
bool LayoutFields::getInt(const char* key, int& out) const {
  return getTyped(
      key, [](const nlohmann::json& j) { return j.is_number_integer(); }, "an integer", out);
}

bool LayoutFields::getBool(const char* key, bool& out) const {
  return getTyped(
      key, [](const nlohmann::json& j) { return j.is_boolean(); }, "true or false", out);
}

bool LayoutFields::getPair(const char* key, const char* form, float& first, float& second) const {
  const nlohmann::json* j = find(key);
  if (!j) return false;
  if (!isNumberArray(*j, 2, 2)) {
    wrongType(key, form);
    return false;
  }
  first = (*j)[0].get<float>();
  second = (*j)[1].get<float>();
  return true;
}

bool LayoutFields::getVec2(const char* key, Vec2& out) const { return getPair(key, "[x, y]", out.x, out.y); }

bool LayoutFields::getSize(const char* key, Size& out) const {
  return getPair(key, "[width, height]", out.width, out.height);
}

// 0.5 gives (0.5, 0.5). Anything else goes to getPair(), which also handles the absent field.
bool LayoutFields::getScale(const char* key, Vec2& out) const {
  const nlohmann::json* j = find(key);
  if (j && j->is_number()) {
    out = Vec2(j->get<float>(), j->get<float>());
    return true;
  }
  return getPair(key, "a number or [sx, sy]", out.x, out.y);
}

// [255, 128, 0] gives alpha 255 and `withAlpha` false. On failure `withAlpha` is left alone as
// well.
bool LayoutFields::getColor4(const char* key, Color4B& out, bool* withAlpha) const {
  const nlohmann::json* j = find(key);
  if (!j) return false;
  if (!isNumberArray(*j, 3, 4)) {
    wrongType(key, "[r, g, b] or [r, g, b, a]");
    return false;
  }
  uint8_t alpha = j->size() == 4 ? colorChannel((*j)[3]) : 255;
  if (withAlpha) *withAlpha = j->size() == 4;
  out = Color4B(colorChannel((*j)[0]), colorChannel((*j)[1]), colorChannel((*j)[2]), alpha);
  return true;
}

}  // namespace engine
