/*
 * Declares a layer whose contents arrive by name from a layout: the loader alias at the end
 * creates it, and the overrides hand out handlers and take in nodes. Node members stay null until
 * bound, so code using them has to allow for a missing one.
 */
#pragma once
// The title screen: logo, Play, the music and sound switches, and the
// buttons that hand over to the host (more games, rating, leaderboard).
#include "app/LayoutBound.h"
#include "engine/io/BuiltinLoaders.h"
#include "engine/io/LayoutLoader.h"
#include "engine/nodes/Menu.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/Scene.h"

class GameMainLayer : public engine::Layer, public LayoutBound {
 public:
  static engine::RefPtr<GameMainLayer> create() { return engine::createNode<GameMainLayer>(); }
  ~GameMainLayer() override;

  engine::MenuCallback resolveMenuSelector(engine::Ref* target, const std::string& name) override;
  bool assignMember(engine::Ref* target, const std::string& name, engine::Node* node) override;
  void onNodeLoaded(engine::Node* node, engine::LayoutReader* reader) override;

  void touchPlayBtn(engine::Ref* sender);
  void touchMoreBtn(engine::Ref* sender);
  void touchRankBtn(engine::Ref* sender);
  void touchRateBtn(engine::Ref* sender);
  void touchBgMusicBtn(engine::Ref* sender);
  void touchSoundBtn(engine::Ref* sender);

 private:
  // Both refreshes only read the stored setting, so they can be repeated at any time.
  void refreshMusicMenus();
  void refreshSoundMenus();
  void onKeyReleased(int keyCode);

  engine::RefPtr<engine::Node> mLogo;
  engine::RefPtr<engine::Node> mPlayBtn;
  // Open and close menus form a pair for one setting and are passed together to showSwitchMenus.
  engine::RefPtr<engine::Menu> pOpenBgMusicBtn;
  engine::RefPtr<engine::Menu> pCloseBgMusicBtn;
  engine::RefPtr<engine::Menu> pOpenSoundBtn;
  engine::RefPtr<engine::Menu> pCloseSoundBtn;
  // Null until the layout has loaded; the destructor tests for that.
  engine::RefPtr<engine::EventListenerKeyboard> keyListener_;
};

using GameMainLayerLoader = engine::LayoutLoader<GameMainLayer, engine::LayerLoader>;
