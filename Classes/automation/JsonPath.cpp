/*
 * Rewrites brackets as dots, then descends from the root one key at a time. The result points into
 * `root`, so it is valid only while that document lives unchanged.
 */
#include "automation/JsonPath.h"

#include <cctype>

namespace {

// Nine digits at most: no array is longer, and the number always fits.
bool isIndex(const std::string& s) {
  if (s.empty() || s.size() > 9) return false;
  for (char c : s)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

}  // namespace

const nlohmann::json* findJsonPath(const nlohmann::json& root, const std::string& path) {
  std::string p = path;
  if (p.rfind("$.", 0) == 0) p = p.substr(2);
  if (p == "$") return &root;
  // "a[1][2]" -> "a.1.2"
  std::string flat;
  for (char c : p) {
    if (c == '[')
      flat += '.';
    else if (c != ']')
      flat += c;
  }
  const nlohmann::json* node = &root;
  size_t start = 0;
  // The bound includes flat.size() so that a trailing dot yields an empty key and null: "a." does
  // not pass for "a".
  while (start <= flat.size()) {
    size_t dot = flat.find('.', start);
    std::string key = flat.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
    if (key.empty()) return nullptr;
    // Objects are tried first, so "2" is a member name in an object and an index in an array.
    if (node->is_object()) {
      auto it = node->find(key);
      if (it == node->end()) return nullptr;
      node = &*it;
    } else if (node->is_array() && isIndex(key)) {
      size_t i = std::stoul(key);
      if (i >= node->size()) return nullptr;
      node = &(*node)[i];
    } else {
      return nullptr;
    }
    if (dot == std::string::npos) break;
    start = dot + 1;
  }
  return node;
}
