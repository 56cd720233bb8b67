/*
 * Puts JSON parsing on top of a ContentFileCache and turns its outcomes into a Fault. The cache
 * sits in State, so the header needs only the forward declaration of the JSON type.
 */
#include "engine/io/JsonDocumentCache.h"

#include <nlohmann/json.hpp>

#include "engine/base/JsonText.h"
#include "engine/io/ContentFileCache.h"

namespace engine {

struct JsonDocumentCache::State {
  ContentFileCache<nlohmann::json> documents;
};

JsonDocumentCache::JsonDocumentCache() : state_(std::make_unique<State>()) {}
JsonDocumentCache::~JsonDocumentCache() = default;

JsonDocumentCache& JsonDocumentCache::instance() {
  static JsonDocumentCache cache;
  return cache;
}

void JsonDocumentCache::clear() { state_->documents.clear(); }

std::shared_ptr<const nlohmann::json> JsonDocumentCache::find(const std::string& name, Fault& fault,
                                                              std::string& detail) {
  fault = Fault::None;
  bool malformed = false, missing = false;
  // The cache answers null for an unreadable and for a refused file alike, so the parser leaves
  // its own mark in `malformed`. On a cache hit it does not run, and both flags stay false.
  auto parse = [&](const std::string& text, const std::string&) -> std::shared_ptr<const nlohmann::json> {
    try {
      return std::make_shared<const nlohmann::json>(parseJsonText(text));
    } catch (const JsonTextFault& e) {
      malformed = true;
      detail = e.what();
      return nullptr;
    }
  };
  std::shared_ptr<const nlohmann::json> document = state_->documents.get(name, parse, &missing);
  if (missing) fault = Fault::Unreadable;
  if (malformed) fault = Fault::Malformed;
  return document;
}

}  // namespace engine
