/*
 * Records the structure and look of a node tree and later puts the same nodes back into that
 * state. Restoring runs in separate passes over the recorded nodes: cleanup, then child lists,
 * then looks, and at the end the autoplay timeline starts over. Take the snapshot while the tree
 * is in the state it should return to.
 */
#include "engine/io/LayoutStockSnapshot.h"

#include <algorithm>

#include "engine/io/TimelineManager.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ParticleSystem.h"

namespace engine {

LayoutStockSnapshot::LayoutStockSnapshot(Node* root) {
  if (root) record(root);
}

void LayoutStockSnapshot::record(Node* node) {
  Recorded r;
  r.node = node;
  for (const auto& child : node->getChildren()) r.children.push_back(child.get());
  r.position = node->getPosition();
  r.anchor = node->getAnchorPoint();
  r.scaleX = node->getScaleX();
  r.scaleY = node->getScaleY();
  r.rotation = node->getRotation();
  r.visible = node->isVisible();
  r.color = node->getColor();
  r.opacity = node->getOpacity();
  r.zOrder = node->getLocalZOrder();
  r.tag = node->getTag();
  // A label is remembered by text and font, and its content size is not recorded.
  if (auto* label = dynamic_cast<Label*>(node)) {
    r.text = label->getString();
    r.font = label->getBMFontFilePath();
  } else {
    r.contentSize = node->getContentSize();
  }
  nodes_.push_back(std::move(r));
  for (Node* child : nodes_.back().children) record(child);
}

void LayoutStockSnapshot::restoreTree(const Recorded& recorded) const {
  Node* node = recorded.node.get();
  // A live view of the children: it shrinks as the loop below removes them, which is why that loop
  // counts down.
  const auto& now = node->getChildren();
  const bool same = now.size() == recorded.children.size() &&
                    std::equal(now.begin(), now.end(), recorded.children.begin(),
                               [](const RefPtr<Node>& a, Node* b) { return a.get() == b; });
  if (same) return;
  // Others' children go for good; ours come back in their first order, so
  // equal z-orders draw as they did.
  for (size_t i = now.size(); i-- > 0;) {
    Node* child = now[i].get();
    const bool ours = std::find(recorded.children.begin(), recorded.children.end(), child) != recorded.children.end();
    // Own children are taken off without cleanup as they return below. Recorded as A, B and found
    // as B, X, the node loses both, X with cleanup, and then gets A and B.
    node->removeChild(child, !ours);
  }
  for (Node* child : recorded.children) {
    // A recorded child may have been moved under another parent in the meantime, so it is detached
    // from there first.
    child->removeFromParentAndCleanup(false);
    node->addChild(child);
  }
}

void LayoutStockSnapshot::restoreLook(const Recorded& r) {
  Node* node = r.node.get();
  node->setPosition(r.position);
  node->setAnchorPoint(r.anchor);
  node->setScale(r.scaleX, r.scaleY);
  node->setRotation(r.rotation);
  node->setVisible(r.visible);
  node->setColor(r.color);
  node->setOpacity(r.opacity);
  node->setLocalZOrder(r.zOrder);
  node->setTag(r.tag);
  if (auto* label = dynamic_cast<Label*>(node)) {
    // The font is set only when it differs, and before the text.
    if (label->getBMFontFilePath() != r.font) label->setBMFontFilePath(r.font);
    label->setString(r.text);
  } else if (!(node->getContentSize() == r.contentSize)) {
    node->setContentSize(r.contentSize);
  }
  // Particle systems start over on each restore, changed or not.
  if (auto* particles = dynamic_cast<ParticleSystem*>(node)) particles->resetSystem();
}

void LayoutStockSnapshot::restore() const {
  if (nodes_.empty()) return;
  // Goes through the recorded nodes one by one, because a node taken out of the tree would not be
  // reached from the root.
  for (const Recorded& r : nodes_) r.node->cleanup();
  for (const Recorded& r : nodes_) restoreTree(r);
  // Comes after all child lists are back, so the recorded z-order is set on nodes already under
  // their parent.
  for (const Recorded& r : nodes_) restoreLook(r);
  // Only the timeline's own start: its tracks' first values and the file
  // values of what other timelines animate are set by starting it.
  if (auto* timelines = dynamic_cast<TimelineManager*>(root()->getUserObject())) {
    // Another timeline may be current, so it is stopped even when there is no autoplay timeline to
    // start.
    timelines->stopTimeline();
    const std::string autoplay = timelines->getAutoplayTimelineName();
    if (!autoplay.empty()) timelines->runTimeline(autoplay);
  }
}

}  // namespace engine
