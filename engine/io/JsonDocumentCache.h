#pragma once
// Parsed JSON content files (particle emitters, armatures) by file name,
// so that a file read many times a second is read and parsed once; see
// ContentFileCache for when an entry serves. A file that cannot be read
// or parsed is never kept. (Layouts keep more than their JSON: see
// LayoutDocumentCache.)
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class JsonDocumentCache {
 public:
  enum class Fault { None, Unreadable, Malformed };

  static JsonDocumentCache& instance();

  // The parsed document, or null with the fault (and, for malformed JSON,
  // what is wrong with it in `detail`, as JsonTextFault words it).
  std::shared_ptr<const nlohmann::json> find(const std::string& name, Fault& fault, std::string& detail);
  void clear();

 private:
  JsonDocumentCache();
  ~JsonDocumentCache();
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace engine
