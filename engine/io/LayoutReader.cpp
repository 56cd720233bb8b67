/*
 * Builds a scene graph from a parsed layout document and ties it to game objects. readTopLevel()
 * resets the reader's state and calls readDocument(), where readNode() makes and binds the nodes
 * recursively, linkTracks() joins the timelines to them by id, and finishDocument() creates the
 * timeline manager and calls the loaded hooks. An include runs readDocument() again in the middle
 * of the outer tree, with its own Document but the same owner and include stack.
 */
#include "engine/io/LayoutReader.h"

#include <algorithm>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/base/JsonText.h"
#include "engine/base/JsonValue.h"
#include "engine/base/Log.h"
#include "engine/io/CommonNodeFields.h"
#include "engine/io/LayoutBinding.h"
#include "engine/io/LayoutDocumentCache.h"
#include "engine/io/LayoutFields.h"
#include "engine/nodes/MenuItem.h"
#include "engine/scene/Director.h"

namespace engine {

namespace {
// Deep enough for any screen; stops runaway include chains early.
constexpr size_t kMaxIncludeDepth = 16;
}  // namespace

// Ids, timelines and the "root" target are kept per document, so an included file can reuse an id
// of the file that includes it.
struct LayoutReader::Document {
  std::string file;
  TimelineList timelines;
  Node* root = nullptr;  // held by readDocument while the document is read
  std::map<std::string, RefPtr<Node>> ids;
  std::vector<RefPtr<Node>> loaded;  // loaded listeners, children before parents
};

LayoutReader::LayoutReader(LoaderRegistry registry) : registry_(std::move(registry)) {}

LayoutReader::~LayoutReader() = default;

RefPtr<Node> LayoutReader::readNodeGraphFromFile(const std::string& path, Ref* owner) {
  return readNodeGraphFromFile(path, owner, Director::getInstance()->getVisibleSize());
}

namespace {

// The parsed document of a file, or null after its error line.
std::shared_ptr<const LayoutDocument> documentOf(const std::string& path) {
  bool missing = false;
  std::shared_ptr<const LayoutDocument> document = LayoutDocumentCache::get(path, &missing);
  if (missing) logError("layout \"%s\": cannot read the file", path.c_str());
  return document;
}

}  // namespace

RefPtr<Node> LayoutReader::readNodeGraphFromFile(const std::string& path, Ref* owner, const Size& parentSize) {
  // The temporary shared pointer lasts until the call returns, which keeps the document alive
  // through the read.
  return readTopLevel(documentOf(path).get(), owner, parentSize);
}

// Tells whether the file parses as a layout document; no node is made, so a read can still fail,
// for instance on an unknown class.
bool LayoutReader::canRead(const std::string& path) { return documentOf(path) != nullptr; }

RefPtr<Node> LayoutReader::readNodeGraphFromString(const std::string& text, const std::string& name, Ref* owner) {
  return readTopLevel(LayoutDocument::parse(text, name).get(), owner, Director::getInstance()->getVisibleSize());
}

// The stack is cleared here because an exception skips the pop in readDocument(). For the same
// reason its last entry, at the catch, names the innermost file being read.
RefPtr<Node> LayoutReader::readTopLevel(const LayoutDocument* document, Ref* owner, const Size& parentSize) {
  owner_ = owner;
  animationManager_ = nullptr;
  includeStack_.clear();
  RefPtr<Node> root;
  try {
    if (document) root = readDocument(*document, parentSize);
  } catch (const std::exception& e) {
    // Every field is checked before it is read; this is the last guard, so
    // that what slipped past them refuses the file instead of ending the game.
    logError("layout \"%s\": %s", includeStack_.empty() ? document->file.c_str() : includeStack_.back().c_str(),
             withoutJsonExceptionTag(e.what()).c_str());
    root = nullptr;
  }
  if (!root) animationManager_ = nullptr;
  return root;
}

RefPtr<Node> LayoutReader::readDocument(const LayoutDocument& document, const Size& parentSize) {
  const std::string& file = document.file;
  includeStack_.push_back(file);
  Document doc;
  doc.file = file;
  // Linking writes nodes and callbacks into the timelines, while the parsed document is shared
  // between reads.
  doc.timelines = document.copyTimelines();
  RefPtr<Node> root = readNode(doc, document.root, nullptr, parentSize);
  // Tracks are linked once the whole tree has filled the id map.
  if (root) {
    linkTracks(doc);
    finishDocument(doc);
  }
  includeStack_.pop_back();
  return root;
}

// A child that cannot be made is left out and its siblings are still read, since the result of the
// recursive call is ignored; a failing root fails the document.
RefPtr<Node> LayoutReader::readNode(Document& doc, const LayoutNodeSpec& spec, Node* parent, const Size& parentSize) {
  LayoutFields fields(*spec.object, spec.fields, doc.file, spec.path);
  if (!spec.object->is_object()) {
    fields.error("a node must be an object");
    return nullptr;
  }
  const NodeLoader* loader = nullptr;
  RefPtr<Node> node = makeNode(fields, parentSize, loader);
  if (!node) return nullptr;
  applyCommonNodeFields(node, fields, parentSize);
  // Must precede bindNode(), which finds the "root" target and recognises the root through this
  // pointer.
  if (!parent) doc.root = node;
  // On an include node this gives the included root an id in the outer document, so the outer
  // timelines can animate it.
  std::string id;
  if (fields.getString("id", id) && !doc.ids.emplace(id, node).second)
    fields.error("id \"%s\" is used twice; the first one keeps it", id.c_str());
  bindNode(doc, node, fields);
  if (parent) parent->addChild(node, node->getLocalZOrder());

  const nlohmann::json* children = fields.find("children");
  if (children) {
    if (!children->is_array()) {
      fields.wrongType("children", "a list of nodes");
    } else {
      // A kind may hold its children elsewhere (a scroll view's container).
      Node* holder = loader ? loader->childParent(node) : node.get();
      // The holder's content size becomes the children's parent size, so the node's own fields
      // have to be applied before this.
      for (const LayoutNodeSpec& child : spec.children) readNode(doc, child, holder, holder->getContentSize());
    }
  }
  // An included root had its loaded hook in its own document.
  if (loader && dynamic_cast<LoadedListener*>(node.get())) doc.loaded.push_back(node);
  fields.reportUnknownFields();
  return node;
}

// `loader` stays null for an include, which tells readNode() that the node came finished from
// another document. An include wins over both class fields, and a registered custom class over
// "class".
RefPtr<Node> LayoutReader::makeNode(const LayoutFields& fields, const Size& parentSize, const NodeLoader*& loader) {
  std::string include;
  // getString() returns false for an absent field and a wrong type alike; asking has() first lets
  // a mistyped field refuse the node instead of passing as absent.
  if (fields.has("include")) {
    if (!fields.getString("include", include)) return nullptr;
    return readInclude(fields, include, parentSize);
  }
  std::string className, customClass;
  if (fields.has("class") && !fields.getString("class", className)) return nullptr;
  if (fields.has("customClass") && !fields.getString("customClass", customClass)) return nullptr;
  if (!customClass.empty()) {
    loader = registry_.findLoader(customClass);
    if (!loader) {
      const NodeLoader* kind = className.empty() ? nullptr : registry_.findLoader(className);
      if (!kind) {
        fields.error("no loader registered for custom class \"%s\"", customClass.c_str());
        return nullptr;
      }
      fields.error("no loader registered for custom class \"%s\"; made as a plain %s", customClass.c_str(),
                   className.c_str());
      loader = kind;
    }
  } else {
    if (className.empty()) {
      fields.error("a node needs a \"class\"");
      return nullptr;
    }
    loader = registry_.findLoader(className);
    if (!loader) {
      fields.error("unknown class \"%s\"", className.c_str());
      return nullptr;
    }
  }
  RefPtr<Node> node = loader->createNode(fields);
  if (!node) return nullptr;
  loader->applyKindFields(node, fields);
  return node;
}

// Paths are compared as written: with a.json and b.json on the stack, b.json including a.json is
// refused. The limit counts the top-level file, so a 17th open file is refused.
RefPtr<Node> LayoutReader::readInclude(const LayoutFields& fields, const std::string& path, const Size& parentSize) {
  if (std::find(includeStack_.begin(), includeStack_.end(), path) != includeStack_.end() ||
      includeStack_.size() >= kMaxIncludeDepth) {
    fields.error("including \"%s\" here would include it within itself", path.c_str());
    return nullptr;
  }
  bool missing = false;
  std::shared_ptr<const LayoutDocument> document = LayoutDocumentCache::get(path, &missing);
  if (missing) fields.error("cannot read the included layout \"%s\"", path.c_str());
  return document ? readDocument(*document, parentSize) : nullptr;
}

// An absent key means "root", the root of the current document and not of the outermost one. A
// null result needs no check of its own in the callers, as dynamic_cast passes it on.
Ref* LayoutReader::bindingTarget(Document& doc, const LayoutFields& fields, const char* key) {
  std::string target = "root";
  if (fields.has(key) && !fields.getString(key, target)) return nullptr;
  if (target == "owner") return owner_;
  if (target == "root") return doc.root;
  fields.error("\"%s\" must be \"owner\" or \"root\", not \"%s\"", key, target.c_str());
  return nullptr;
}

// On an include node this runs after the included document has finished, so custom properties
// given here reach the included root after its onNodeLoaded().
void LayoutReader::bindNode(Document& doc, Node* node, const LayoutFields& fields) {
  std::string selector, member;
  bool hasSelector = fields.getString("selector", selector);
  bool hasMember = fields.getString("memberName", member);
  // Automation finds nodes by name: buttons by what they do.
  if (hasSelector)
    node->setName(selector);
  else if (hasMember)
    node->setName(member);

  if (hasSelector) bindSelector(doc, node, fields);
  // The root is bound before its children are read, so this runs once, ahead of the document's
  // member assignments.
  if (node == doc.root) resolveTimelineCallbacks(doc);
  if (hasMember) {
    Ref* target = bindingTarget(doc, fields, "memberTarget");
    auto* assigner = dynamic_cast<MemberAssigner*>(target);
    if (!assigner || !assigner->assignMember(target, member, node))
      log("layout \"%s\" %s: member \"%s\" was not taken", doc.file.c_str(), fields.path().c_str(), member.c_str());
  }
  const nlohmann::json* properties = fields.find("customProperties");
  if (!properties) return;
  if (!properties->is_object()) {
    fields.wrongType("customProperties", "an object");
    return;
  }
  if (auto* assigner = dynamic_cast<MemberAssigner*>(node))
    for (auto it = properties->begin(); it != properties->end(); ++it)
      assigner->assignCustomProperty(node, it.key(), valueFromJson(it.value()));
}

void LayoutReader::bindSelector(Document& doc, Node* node, const LayoutFields& fields) {
  std::string selector;
  fields.getString("selector", selector);
  Ref* target = bindingTarget(doc, fields, "selectorTarget");
  auto* resolver = dynamic_cast<SelectorResolver*>(target);
  if (!resolver) return;
  if (auto* item = dynamic_cast<MenuItem*>(node))
    item->setCallback(resolver->resolveMenuSelector(target, selector));
  else
    resolver->resolveControlSelector(target, selector);
}

void LayoutReader::resolveTimelineCallbacks(Document& doc) {
  for (auto& timeline : doc.timelines)
    for (TimelineCallbackKey& key : timeline->callbacks) {
      Ref* target = key.target == "owner" ? owner_ : doc.root;
      if (auto* resolver = dynamic_cast<SelectorResolver*>(target))
        key.callback = resolver->resolveTimelineCallback(target, key.name);
    }
}

// Drops each track that has no fitting node, after an error line, and ties the rest to their
// nodes. A timeline stays in the list even when it loses its last track.
void LayoutReader::linkTracks(Document& doc) {
  for (auto& timeline : doc.timelines) {
    auto& tracks = timeline->tracks;
    tracks.erase(
        std::remove_if(tracks.begin(), tracks.end(),
                       [&](TimelineTrack& track) {
                         auto it = doc.ids.find(track.nodeId);
                         if (it == doc.ids.end()) {
                           logError("layout \"%s\": timeline \"%s\" animates \"%s\", which no node has as id",
                                    doc.file.c_str(), timeline->name.c_str(), track.nodeId.c_str());
                           return true;
                         }
                         if (!nodeHasTrackProperty(it->second.get(), track.property)) {
                           logError("layout \"%s\": timeline \"%s\" gives \"%s\" a sprite frame, but it is no Sprite",
                                    doc.file.c_str(), timeline->name.c_str(), track.nodeId.c_str());
                           return true;
                         }
                         // The root is marked by a flag instead of being stored: the manager that
                         // receives these tracks may hang on the root itself, and a counted
                         // reference back would form a cycle.
                         track.onRoot = it->second.get() == doc.root;
                         if (!track.onRoot) track.node = it->second;
                         return false;
                       }),
        tracks.end());
  }
}

void LayoutReader::finishDocument(Document& doc) {
  RefPtr<TimelineManager> manager = TimelineManager::create(doc.root, doc.file, std::move(doc.timelines));
  // A root that is itself an include usually carries the inner document's manager already, and
  // keeps it.
  if (!doc.root->getUserObject()) doc.root->setUserObject(manager);
  // The hooks ask the reader for the manager, so it is switched to this document's while they run.
  // With two files on the stack the outer value is put back; with one, the new manager stays for
  // the caller.
  RefPtr<TimelineManager> outer = animationManager_;
  animationManager_ = manager;
  // Autoplay starts before the hooks, so a hook that runs another timeline comes after it.
  std::string autoplay = manager->getAutoplayTimelineName();
  if (!autoplay.empty()) manager->runTimeline(autoplay);
  // The cast needs no null check, as readNode() listed just the nodes that pass it.
  for (const RefPtr<Node>& node : doc.loaded) dynamic_cast<LoadedListener*>(node.get())->onNodeLoaded(node, this);
  // An included document hands the reader back to the one that includes it.
  if (includeStack_.size() > 1) animationManager_ = outer;
}

}  // namespace engine
