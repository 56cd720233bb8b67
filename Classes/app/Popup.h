#pragma once
// What every popup shares. A popup is read from its layout file with the
// screen that opens it as owner; its content panel (the descendant tagged
// 661) is scaled by getScaleWH(); it opens with its "appear" timeline and
// closes with "disappear", whose end calls the owner's (or, for a popup
// that removes itself, its own) "actionFinishCallback".
#include <string>
#include <utility>

#include "engine/io/LoaderRegistry.h"
#include "engine/scene/Node.h"

namespace popup {

constexpr int kContentPanelTag = 661;

// Reads `file` with `owner` through `loaders` (plus "MaskLayer"), scales
// the content panel and returns the popup, not yet added; null when the
// file yields nothing.
engine::RefPtr<engine::Node> read(const std::string& file, engine::Ref* owner, engine::LoaderRegistry loaders);

// The popup as its screen holds it: the root itself, or, for a layout
// without a class of its own, a holder that automation lists by the file.
engine::RefPtr<engine::Node> holdForScreen(engine::RefPtr<engine::Node> root, const std::string& file);
// The held popup of a document root (the root itself, or its holder).
engine::Node* heldPopupOf(engine::Node* root);

// Reads a popup as read() does and adds it to `owner` at `zOrder`, where
// it stays until its owner removes it. The popup, or null when the file
// yields no T (nothing is added then).
template <class T>
T* open(const std::string& file, engine::Node* owner, engine::LoaderRegistry loaders, int zOrder) {
  if (!owner) return nullptr;
  engine::RefPtr<engine::Node> node = read(file, owner, std::move(loaders));
  auto* popup = dynamic_cast<T*>(node.get());
  if (popup) owner->addChild(popup, zOrder);
  return popup;
}

// Scales the first descendant tagged 661 (depth-first); false when there
// is none, and the popup stays as laid out.
bool scaleContentPanel(engine::Node* popup);

// Runs a timeline of the popup's own document (its user object); false
// when the popup is null or has no timeline of that name.
bool runTimeline(engine::Node* popup, const std::string& name);
inline bool appear(engine::Node* popup) { return runTimeline(popup, "appear"); }
inline bool disappear(engine::Node* popup) { return runTimeline(popup, "disappear"); }

}  // namespace popup
