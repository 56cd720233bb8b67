#pragma once
// Reads a layout document (our JSON layout format, docs/layout-format.md)
// into a node tree, creating custom classes through the registry and
// binding members, buttons and timeline callbacks to the owner and the
// document root as it goes. A file that cannot be read, is not valid
// JSON or has no root that can be made gives one error line and a null
// root; a bad node or field gives one error line and is skipped.
//
//   engine::LoaderRegistry loaders;
//   loaders.registerLoader("PauseLayer", PauseLayerLoader::loader());
//   engine::LayoutReader reader(loaders);
//   engine::RefPtr<engine::Node> popup = reader.readNodeGraphFromFile("ui/PauseLayer.ccbi", this);
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/io/LoaderRegistry.h"
#include "engine/io/TimelineManager.h"

namespace engine {

class LayoutFields;
struct LayoutDocument;
struct LayoutNodeSpec;

class LayoutReader {
 public:
  explicit LayoutReader(LoaderRegistry registry = LoaderRegistry());
  ~LayoutReader();

  // The root's percentages refer to `parentSize`, by default the visible
  // size of the design area.
  RefPtr<Node> readNodeGraphFromFile(const std::string& path, Ref* owner = nullptr);
  RefPtr<Node> readNodeGraphFromFile(const std::string& path, Ref* owner, const Size& parentSize);
  // The same from a document in memory; `name` stands for the file.
  RefPtr<Node> readNodeGraphFromString(const std::string& text, const std::string& name, Ref* owner = nullptr);

  // Whether `path` is a layout document at all (a readable file of JSON
  // with a root node object); false after the error line a read would give.
  // Its nodes are not made, so it reads nothing but the file.
  static bool canRead(const std::string& path);

  // The timelines of the last document read (null before, or after a
  // failed read). Also the root's user object unless the root had one.
  TimelineManager* getAnimationManager() const { return animationManager_.get(); }
  Ref* getOwner() const { return owner_; }

 private:
  struct Document;

  // A null document (unreadable, already reported) reads as a failure.
  RefPtr<Node> readTopLevel(const LayoutDocument* document, Ref* owner, const Size& parentSize);
  RefPtr<Node> readDocument(const LayoutDocument& document, const Size& parentSize);
  RefPtr<Node> readNode(Document& doc, const LayoutNodeSpec& spec, Node* parent, const Size& parentSize);
  // `loader` stays null for an included document.
  RefPtr<Node> makeNode(const LayoutFields& fields, const Size& parentSize, const NodeLoader*& loader);
  RefPtr<Node> readInclude(const LayoutFields& fields, const std::string& path, const Size& parentSize);
  void bindNode(Document& doc, Node* node, const LayoutFields& fields);
  void bindSelector(Document& doc, Node* node, const LayoutFields& fields);
  void resolveTimelineCallbacks(Document& doc);
  Ref* bindingTarget(Document& doc, const LayoutFields& fields, const char* key);
  void linkTracks(Document& doc);
  void finishDocument(Document& doc);

  LoaderRegistry registry_;
  Ref* owner_ = nullptr;  // non-owning: the caller's object, alive through the read
  RefPtr<TimelineManager> animationManager_;
  std::vector<std::string> includeStack_;
};

}  // namespace engine
