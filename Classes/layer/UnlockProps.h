#pragma once
// The popup that announces a prop the player has just earned on the level
// map, and hands over its first few. Both its buttons close it; what comes
// next (the map may walk on to the next level) is the map's, which removes
// the popup at the end of "disappear".
#include <string>

#include "app/PopupNode.h"
#include "engine/io/BuiltinLoaders.h"
#include "engine/io/LayoutLoader.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

class UnlockProps : public PopupNode<engine::Layer> {
 public:
  static constexpr int kZOrder = 6;

  static engine::RefPtr<UnlockProps> create() { return engine::createNode<UnlockProps>(); }
  // Reads "ui/UnlockProps.ccbi" with `owner` (the level map) as owner,
  // unlocks `tool` with `amount` of it and adds the popup there; null when
  // the file yields no popup (the prop is unlocked all the same).
  static UnlockProps* show(engine::Node* owner, int tool, int amount);
  std::string popupName() const override { return "UnlockProps"; }

  engine::MenuCallback resolveMenuSelector(engine::Ref* target, const std::string& name) override;
  bool assignMember(engine::Ref* target, const std::string& name, engine::Node* node) override;

  // Shows the prop and unlocks it with `amount` of it. A prop that is
  // unlocked already gets none again, and a tool the shop does not know
  // (outside 1 - 5) shows nothing and unlocks nothing.
  void unlockProps(int tool, int amount);

  void touchCloseBtn(engine::Ref* sender);
  void touchContinueBtn(engine::Ref* sender);

 private:
  engine::RefPtr<engine::Sprite> mPropsSprite;
  engine::RefPtr<engine::Label> mPropsName;
  engine::RefPtr<engine::Label> mPropsDesc;
};

using UnlockPropsLoader = engine::LayoutLoader<UnlockProps, engine::LayerLoader>;
