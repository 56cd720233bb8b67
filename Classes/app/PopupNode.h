#pragma once
// The base of a popup class: a node of the given kind (engine::Layer or
// engine::Node, as its loader makes it) that binds to its layout file and
// is listed among the screen's open popups. A popup overrides the hooks
// its layout needs.
#include <string>

#include "app/BindingTables.h"
#include "app/LayoutBound.h"
#include "app/Popup.h"
#include "app/PopupTag.h"
#include "engine/scene/Scene.h"

template <class NodeKind>
class PopupNode : public NodeKind, public PopupTag, public LayoutBound {
 public:
  // Runs "disappear"; its end removes the popup. From then on the popup's
  // own buttons ignore presses, so a second tap during the closing
  // animation cannot pay or act twice. False when the layout has no
  // "disappear" to run.
  bool disappear() {
    if (popup::disappear(this)) closing_ = true;
    return closing_;
  }
  bool isClosing() const { return closing_; }

 protected:
  // The popup's own button `name` from its table, deaf while the popup
  // closes. The button is a descendant of the popup, so the popup outlives it.
  template <class Self>
  engine::MenuCallback button(const ButtonTable<Self>& buttons, engine::Ref* target, const std::string& name) {
    Self* self = static_cast<Self*>(this);
    auto handler = buttons.find(self, target, name);
    if (!handler) return {};
    return [self, handler](engine::Ref* sender) {
      if (!self->isClosing()) (self->*handler)(sender);
    };
  }

 private:
  bool closing_ = false;
};

namespace popup {

// Runs the popup's "disappear"; a popup of a PopupNode class also turns
// deaf to its own buttons while it closes.
inline bool close(engine::Node* node) {
  if (auto* own = dynamic_cast<PopupNode<engine::Node>*>(node)) return own->disappear();
  if (auto* own = dynamic_cast<PopupNode<engine::Layer>*>(node)) return own->disappear();
  return disappear(node);
}

// Whether a popup class runs its "disappear" now.
inline bool isClosing(engine::Node* node) {
  if (auto* own = dynamic_cast<PopupNode<engine::Node>*>(node)) return own->isClosing();
  if (auto* own = dynamic_cast<PopupNode<engine::Layer>*>(node)) return own->isClosing();
  return false;
}

}  // namespace popup
