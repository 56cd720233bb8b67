#pragma once
// A layout document as parsed, before any node is made: the JSON tree, its
// root node object and its timelines as read. Parsing reports what is wrong
// with the document as a whole (not JSON, no root, a bad timeline) once;
// each read of its nodes reports what is wrong with them.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/io/LayoutFields.h"
#include "engine/io/Timeline.h"

namespace engine {

// One node object of a document with its fields indexed; also a child
// that is no object, which the reader reports.
struct LayoutNodeSpec {
  const nlohmann::json* object = nullptr;
  std::string path;  // its JSON pointer, for error lines
  LayoutFieldIndex fields;
  std::vector<LayoutNodeSpec> children;  // of its "children" list, if it is one
};

struct LayoutDocument {
  std::string file;
  nlohmann::json json;
  LayoutNodeSpec root;  // an object
  // Unlinked: tracks name their nodes by id, callbacks are unresolved.
  TimelineList timelines;

  // Null after one error line when `text` is no JSON or has no root node object.
  static std::shared_ptr<const LayoutDocument> parse(const std::string& text, const std::string& file);
  // A copy for one read, which links it to that read's nodes.
  TimelineList copyTimelines() const;
};

}  // namespace engine
