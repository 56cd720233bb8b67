#pragma once
// Parsed JSON content files (layouts, particle emitters, armatures) by file
// name, so that a file read many times a second (a burst per cleared
// candy, a candy per refilled cell) is read and parsed once. An entry
// serves while the search paths stay as they were and its file keeps its
// size and modification time; a file that cannot be read or parsed is
// never kept.
#include <nlohmann/json_fwd.hpp>
#include <memory>
#include <string>

namespace engine {

class JsonDocumentCache {
 public:
  enum class Fault { None, Unreadable, Malformed };

  static JsonDocumentCache& instance();

  // The parsed document, or null with the fault (and, for malformed JSON,
  // the parser's message in `detail`).
  std::shared_ptr<const nlohmann::json> find(const std::string& name, Fault& fault, std::string& detail);
  void clear();

 private:
  struct Entry;
  JsonDocumentCache();
  ~JsonDocumentCache();
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace engine
