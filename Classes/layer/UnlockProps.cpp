/*
 * Announces a prop and unlocks it in DataHandle, with or without a popup on screen. show opens the
 * layout and passes the prop to unlockProps, which fills in picture, name and description from the
 * shop's offer; when no popup comes back, show unlocks the prop itself. Both paths look the offer
 * up first and end in unlockOnce.
 */
#include "layer/UnlockProps.h"

#include <algorithm>

#include "app/BindingTables.h"
#include "app/MemberDisplay.h"
#include "app/MusicDefine.h"
#include "data/DataHandle.h"
#include "data/ShopOffers.h"
#include "engine/base/Log.h"

namespace {

constexpr const char* kSource = "Classes/layer/UnlockProps";

// The unlock itself does not depend on the popup being shown.
void unlockOnce(int tool, int amount) {
  DataHandle* data = DataHandle::getInstance();
  const auto type = static_cast<ToolType>(tool);
  // The test keeps a repeated call from granting the amount again. A negative amount counts as 0:
  // -2 still unlocks the prop, with 0 of it.
  if (!data->isUnlockProps(type)) data->unlockProps(type, std::max(amount, 0));
}

}  // namespace

UnlockProps* UnlockProps::show(engine::Node* owner, int tool, int amount) {
  engine::LoaderRegistry loaders;
  loaders.registerLoader("UnlockProps", UnlockPropsLoader::loader());
  auto* layer = popup::open<UnlockProps>("ui/UnlockProps.ccbi", owner, std::move(loaders), kZOrder);
  // Without a layer there is no unlockProps to call, so its offer check is repeated here before
  // the unlock.
  if (layer)
    layer->unlockProps(tool, amount);
  else if (findPropOffer(tool))
    unlockOnce(tool, amount);
  return layer;
}

engine::MenuCallback UnlockProps::resolveMenuSelector(engine::Ref* target, const std::string& name) {
  static const ButtonTable<UnlockProps> buttons = {
      {"touchCloseBtn", &UnlockProps::touchCloseBtn},
      {"touchContinueBtn", &UnlockProps::touchContinueBtn},
  };
  return button(buttons, target, name);
}

bool UnlockProps::assignMember(engine::Ref* target, const std::string& name, engine::Node* node) {
  static const MemberTable<UnlockProps> members(kSource, {
                                                             member("mPropsSprite", &UnlockProps::mPropsSprite),
                                                             member("mPropsName", &UnlockProps::mPropsName),
                                                             member("mPropsDesc", &UnlockProps::mPropsDesc),
                                                         });
  return members.assign(this, target, name, node);
}

void UnlockProps::unlockProps(int tool, int amount) {
  const PropOffer* offer = findPropOffer(tool);
  // An unknown tool leaves the layout's own picture and texts in place, and the popup stays open.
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
