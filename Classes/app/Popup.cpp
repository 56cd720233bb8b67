/*
 * Turns layout files into popups and drives their timelines. read() loads the root and scales its
 * panel; holdForScreen() may then wrap the root in a LayoutPopup, and heldPopupOf() leads from the
 * root back to that holder.
 */
#include "app/Popup.h"

#include "app/MaskLayer.h"
#include "app/PopupTag.h"
#include "app/ScreenFit.h"
#include "engine/base/Log.h"
#include "engine/io/LayoutReader.h"
#include "engine/io/TimelineManager.h"

namespace popup {

engine::RefPtr<engine::Node> read(const std::string& file, engine::Ref* owner, engine::LoaderRegistry loaders) {
  // Every popup stands on a MaskLayer; no opener needs to remember it.
  if (!loaders.findLoader("MaskLayer")) loaders.registerLoader("MaskLayer", MaskLayerLoader::loader());
  engine::LayoutReader reader(std::move(loaders));
  engine::RefPtr<engine::Node> node = reader.readNodeGraphFromFile(file, owner);
  if (node) scaleContentPanel(node);
  return node;
}

engine::RefPtr<engine::Node> holdForScreen(engine::RefPtr<engine::Node> root, const std::string& file) {
  // A null root stays null, and a root with a PopupTag already has a name to be listed by, so
  // neither gets a holder.
  if (!root || dynamic_cast<PopupTag*>(root.get())) return root;
  engine::RefPtr<engine::Node> holder = LayoutPopup::create(file);
  if (!holder) return nullptr;
  holder->addChild(root);
  // The holder shares the root's user object, so runTimeline() finds the same timelines on either
  // of them.
  holder->setUserObject(root->getUserObject());
  return holder;
}

engine::Node* heldPopupOf(engine::Node* root) {
  // Only a LayoutPopup parent counts as a holder; a root standing directly on its screen is
  // returned as it is.
  if (root && dynamic_cast<LayoutPopup*>(root->getParent())) return root->getParent();
  return root;
}

bool scaleContentPanel(engine::Node* popup) {
  if (!popup) return false;
  engine::Node* panel = popup->findDescendant([](engine::Node* n) { return n->getTag() == kContentPanelTag; });
  if (!panel) return false;
  panel->setScale(getScaleWH());
  return true;
}

bool runTimeline(engine::Node* popup, const std::string& name) {
  // A null popup, a user object of another type and an unknown name all end in the log line and
  // false.
  auto* timelines = popup ? dynamic_cast<engine::TimelineManager*>(popup->getUserObject()) : nullptr;
  if (!timelines || !timelines->hasTimeline(name)) {
    auto* tag = dynamic_cast<PopupTag*>(popup);
    engine::log("popup %s: no timeline \"%s\" to run", tag ? tag->popupName().c_str() : "(untagged)", name.c_str());
    return false;
  }
  timelines->runTimeline(name);
  return true;
}

}  // namespace popup
