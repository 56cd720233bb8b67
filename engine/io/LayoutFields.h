#pragma once
// Typed access to one object of a layout document, for the reader and the
// node-kind loaders. A getter returns false and leaves `out` alone when the
// field is absent; a field of the wrong type does the same after one error
// line naming the file, the object's place in the document and the field.
// Every field asked for counts as known; the rest are typos to report.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/base/Geometry.h"

namespace engine {

// The fields of one object by name, made once for an object read many
// times: a lookup scans a handful of names instead of walking the tree.
class LayoutFieldIndex {
 public:
  LayoutFieldIndex() = default;
  explicit LayoutFieldIndex(const nlohmann::json& object);
  const nlohmann::json* find(const char* key) const;

 private:
  std::vector<std::pair<std::string_view, const nlohmann::json*>> fields_;  // names live in the object
};

class LayoutFields {
 public:
  // `path` is the object's JSON pointer in the file, e.g. "/root/children/1".
  LayoutFields(const nlohmann::json& object, const std::string& file, const std::string& path);
  // The same with the object's fields indexed; `index` outlives this.
  LayoutFields(const nlohmann::json& object, const LayoutFieldIndex& index, const std::string& file,
               const std::string& path);

  bool has(const char* key) const { return find(key) != nullptr; }
  // The raw field, or null when absent.
  const nlohmann::json* find(const char* key) const;
  bool getString(const char* key, std::string& out) const;
  bool getFloat(const char* key, float& out) const;
  bool getInt(const char* key, int& out) const;
  bool getBool(const char* key, bool& out) const;
  bool getVec2(const char* key, Vec2& out) const;  // [x, y]
  bool getSize(const char* key, Size& out) const;  // [w, h]
  // A number scales both axes alike, [sx, sy] each on its own.
  bool getScale(const char* key, Vec2& out) const;
  // [r, g, b] (opaque) or [r, g, b, a]; `withAlpha` tells which.
  bool getColor4(const char* key, Color4B& out, bool* withAlpha = nullptr) const;

  const nlohmann::json& object() const { return object_; }
  const std::string& file() const { return file_; }
  const std::string& path() const { return path_; }

  // One error line about this object: layout "<file>" <path>: <message>.
  void error(const char* fmt, ...) const __attribute__((format(printf, 2, 3)));
  // The same about one of its fields, naming the expected form.
  void wrongType(const char* key, const char* expected) const;
  // One error line naming the fields nobody asked for, if there are any.
  void reportUnknownFields() const;

 private:
  bool getPair(const char* key, const char* form, float& first, float& second) const;
  template <class T>
  bool getTyped(const char* key, bool (*accepts)(const nlohmann::json&), const char* expected, T& out) const;

  const nlohmann::json& object_;
  const LayoutFieldIndex* index_ = nullptr;
  std::string file_;
  std::string path_;
  // The fields asked for that exist; an absent one cannot be a typo.
  mutable std::vector<const nlohmann::json*> asked_;
};

}  // namespace engine
