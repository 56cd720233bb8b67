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

bool scaleContentPanel(engine::Node* popup) {
  if (!popup) return false;
  engine::Node* panel = popup->findDescendant([](engine::Node* n) { return n->getTag() == kContentPanelTag; });
  if (!panel) return false;
  panel->setScale(getScaleWH());
  return true;
}

bool runTimeline(engine::Node* popup, const std::string& name) {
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
