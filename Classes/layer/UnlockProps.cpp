/*
 * Hands out a prop and shows its picture, name and description from the shop offer with the same
 * number. show opens the popup, whose sprite and labels are bound by name as the layout is read,
 * and then calls unlockProps to fill them. That path and the one without a popup both end in
 * unlockOnce, where the player's data changes.
 */
#include "layer/UnlockProps.h"

#include <algorithm>

#include "app/MemberDisplay.h"
#include "app/MusicDefine.h"
#include "data/DataHandle.h"
#include "data/ShopOffers.h"
#include "engine/base/Log.h"
#include "engine/io/BindMember.h"

namespace {

constexpr const char* kSource = "Classes/layer/UnlockProps";

// The unlock itself does not depend on the popup being shown.
void unlockOnce(int tool, int amount) {
  // Both callers look up the offer first, so tool is a prop the shop knows by the time it is cast.
  DataHandle* data = DataHandle::getInstance();
  const auto type = static_cast<ToolType>(tool);
  // An amount of -3 is passed on as 0.
  if (!data->isUnlockProps(type)) data->unlockProps(type, std::max(amount, 0));
}

}  // namespace

UnlockProps* UnlockProps::show(engine::Node* owner, int tool, int amount) {
  engine::LoaderRegistry loaders;
  loaders.registerLoader("UnlockProps", UnlockPropsLoader::loader());
  auto* layer = popup::open<UnlockProps>("ui/UnlockProps.ccbi", owner, std::move(loaders), kZOrder);
  // Without a popup nothing would call unlockProps, so the unlock happens here behind the same
  // offer lookup.
  if (layer) layer->unlockProps(tool, amount);
  else if (findPropOffer(tool)) unlockOnce(tool, amount);
  return layer;
}

engine::MenuCallback UnlockProps::resolveMenuSelector(engine::Ref* target, const std::string& name) {
  if (target != this) return {};
  if (name == "touchCloseBtn") return button(&UnlockProps::touchCloseBtn);
  if (name == "touchContinueBtn") return button(&UnlockProps::touchContinueBtn);
  return {};
}

bool UnlockProps::assignMember(engine::Ref* target, const std::string& name, engine::Node* node) {
  if (target != this) return false;
  if (name == "mPropsSprite") return engine::bindMember(node, name, mPropsSprite, kSource);
  if (name == "mPropsName") return engine::bindMember(node, name, mPropsName, kSource);
  if (name == "mPropsDesc") return engine::bindMember(node, name, mPropsDesc, kSource);
  return false;
}

void UnlockProps::unlockProps(int tool, int amount) {
  const PropOffer* offer = findPropOffer(tool);
  // Leaves before any label is touched, so the popup keeps the texts of its layout.
  if (!offer) {
    engine::logError("UnlockProps: no prop %d to unlock", tool);
    return;
  }
  showPicture(mPropsSprite.get(), offer->icon);
  showText(mPropsName.get(), offer->name);
  showText(mPropsDesc.get(), offer->description);
  unlockOnce(tool, amount);
}

void UnlockProps::touchCloseBtn(engine::Ref*) {
  MusicDefine::playEffect("music/btn.mp3");
  disappear();
}

void UnlockProps::touchContinueBtn(engine::Ref* sender) { touchCloseBtn(sender); }
