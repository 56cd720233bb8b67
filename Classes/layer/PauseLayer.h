#pragma once
// The pause popup of the play screen: switches music and sound effects and
// resumes; quitting is the play screen's ("touchQuitBtn"), and so is the
// removal at the end of "disappear" ("actionFinishCallback").
#include "app/PopupNode.h"
#include "engine/io/BuiltinLoaders.h"
#include "engine/io/LayoutLoader.h"
#include "engine/nodes/Menu.h"

class PauseLayer : public PopupNode<engine::Layer> {
 public:
  static engine::RefPtr<PauseLayer> create() { return engine::createNode<PauseLayer>(); }
  std::string popupName() const override { return "PauseLayer"; }

  engine::MenuCallback resolveMenuSelector(engine::Ref* target, const std::string& name) override;
  bool assignMember(engine::Ref* target, const std::string& name, engine::Node* node) override;
  void onNodeLoaded(engine::Node* node, engine::LayoutReader* reader) override;

  void touchBgMusicBtn(engine::Ref* sender);
  void touchSoundBtn(engine::Ref* sender);
  void touchResumeBtn(engine::Ref* sender);

 private:
  // Each switch has two menus, one shown while it is on, one while it is off.
  void showMusicMenus();
  void showSoundMenus();

  engine::RefPtr<engine::Menu> pOpenBgMusicBtn;
  engine::RefPtr<engine::Menu> pCloseBgMusicBtn;
  engine::RefPtr<engine::Menu> pOpenSoundBtn;
  engine::RefPtr<engine::Menu> pCloseSoundBtn;
};

using PauseLayerLoader = engine::LayoutLoader<PauseLayer, engine::LayerLoader>;
