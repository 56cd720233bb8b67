#pragma once
// The small popup that asks the host to log the player in to, or out of,
// the social network. Its buttons leave it open; closing it is "disappear",
// at whose end the level map removes it. While it is open it also takes
// the host's login answer, which no other listener hears on the map, and
// the avatar on the map shows the player's picture from then on.
#include <string>

#include "app/PopupNode.h"
#include "engine/io/BuiltinLoaders.h"
#include "engine/io/LayoutLoader.h"

class FacebookLayer : public PopupNode<engine::Layer> {
 public:
  static constexpr int kZOrder = 3;

  static engine::RefPtr<FacebookLayer> create() { return engine::createNode<FacebookLayer>(); }
  FacebookLayer();
  ~FacebookLayer() override;

  // Read with `owner` (the level map) as owner and added there; null when
  // the file yields no popup.
  static FacebookLayer* showLogin(engine::Node* owner);
  static FacebookLayer* showLogout(engine::Node* owner);
  std::string popupName() const override { return "FacebookLayer"; }

  engine::MenuCallback resolveMenuSelector(engine::Ref* target, const std::string& name) override;

  void touchFacebookLoginBtn(engine::Ref* sender);
  void touchFacebookLogoutBtn(engine::Ref* sender);
  void touchCloseBtn(engine::Ref* sender);
  void touchKeepBtn(engine::Ref* sender);

 private:
  static FacebookLayer* show(engine::Node* owner, const std::string& file);
};

using FacebookLayerLoader = engine::LayoutLoader<FacebookLayer, engine::LayerLoader>;
