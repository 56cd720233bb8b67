#include "engine/io/LayoutDocument.h"

#include "engine/base/JsonText.h"
#include "engine/base/Log.h"
#include "engine/io/LayoutFields.h"
#include "engine/io/TimelineParser.h"

namespace engine {

namespace {

// Our layouts nest a handful of nodes; the limit keeps a damaged file from
// running the reader, and every walk of the scene graph after it, out of stack.
constexpr int kDeepestNode = 64;

// False, with the path of the node too deep, when the tree nests past the limit.
bool indexNode(const nlohmann::json& object, std::string path, LayoutNodeSpec& spec, int depth, std::string& tooDeep) {
  if (depth > kDeepestNode) {
    tooDeep = std::move(path);
    return false;
  }
  spec.object = &object;
  spec.fields = LayoutFieldIndex(object);
  const nlohmann::json* children = spec.fields.find("children");
  if (children && children->is_array()) {
    spec.children.resize(children->size());
    for (size_t i = 0; i < children->size(); ++i)
      if (!indexNode((*children)[i], path + "/children/" + std::to_string(i), spec.children[i], depth + 1, tooDeep))
        return false;
  }
  spec.path = std::move(path);
  return true;
}

}  // namespace

std::shared_ptr<const LayoutDocument> LayoutDocument::parse(const std::string& text, const std::string& file) {
  auto document = std::make_shared<LayoutDocument>();
  document->file = file;
  try {
    document->json = parseJsonText(text);
  } catch (const JsonTextFault& e) {
    logError("layout \"%s\": %s", file.c_str(), e.what());
    return nullptr;
  }
  LayoutFields fields(document->json, file, "");
  const nlohmann::json* root = fields.find("root");
  if (!root || !root->is_object()) {
    logError("layout \"%s\": the document has no \"root\" node object", file.c_str());
    return nullptr;
  }
  std::string tooDeep;
  if (!indexNode(*root, "/root", document->root, 1, tooDeep)) {
    logError("layout \"%s\": nodes nest deeper than %d (at %.120s...)", file.c_str(), kDeepestNode, tooDeep.c_str());
    return nullptr;
  }
  document->timelines = parseTimelines(fields);
  fields.reportUnknownFields();
  return document;
}

TimelineList LayoutDocument::copyTimelines() const {
  TimelineList copy;
  copy.reserve(timelines.size());
  for (const auto& timeline : timelines) copy.push_back(std::make_shared<Timeline>(*timeline));
  return copy;
}

}  // namespace engine
