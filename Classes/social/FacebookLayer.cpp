/*
 * Runs the login and logout popups, which share one class and differ only in the layout file that
 * show() opens. Taps reach the touch methods by way of resolveMenuSelector(), and the login and
 * logout buttons only send a request to the host. The answer comes back separately through a
 * callback that the constructor registers and the destructor removes.
 */
#include "social/FacebookLayer.h"

#include "app/BindingTables.h"
#include "app/HostBridge.h"
#include "app/MusicDefine.h"
#include "ccbnode/MapDelegate.h"
#include "social/FacebookUtil.h"

namespace {

constexpr const char* kLoginGroup = "FacebookLayer";

}  // namespace

// The player logs in from the map, so the avatar puts on the new head at once.
FacebookLayer::FacebookLayer() {
  // Captures nothing from the popup: the record goes to the FacebookUtil singleton, and it is
  // stored before the head is updated. The map is looked up when the answer arrives, as it may be
  // absent by then.
  HostBridge::addCallback(kLoginGroup, "loginCallback", [](const engine::Value& value) {
    FacebookUtil::getInstance()->acceptLogin(value);
    if (MapDelegate* strip = MapDelegate::getInstance()) strip->updateHead();
  });
}

FacebookLayer::~FacebookLayer() { HostBridge::removeGroup(kLoginGroup); }

FacebookLayer* FacebookLayer::showLogin(engine::Node* owner) { return show(owner, "ui/FacebookLogin.ccbi"); }

FacebookLayer* FacebookLayer::showLogout(engine::Node* owner) { return show(owner, "ui/FacebookLogout.ccbi"); }

FacebookLayer* FacebookLayer::show(engine::Node* owner, const std::string& file) {
  engine::LoaderRegistry loaders;
  // Lets the layout file name this class as a node type, for this one read only.
  loaders.registerLoader("FacebookLayer", FacebookLayerLoader::loader());
  return popup::open<FacebookLayer>(file, owner, std::move(loaders), kZOrder);
}

engine::MenuCallback FacebookLayer::resolveMenuSelector(engine::Ref* target, const std::string& name) {
  // Built on the first call and shared by both layouts, so it lists the buttons of either one.
  static const ButtonTable<FacebookLayer> buttons = {
      {"touchFacebookLoginBtn", &FacebookLayer::touchFacebookLoginBtn},
      {"touchFacebookLogoutBtn", &FacebookLayer::touchFacebookLogoutBtn},
      {"touchCloseBtn", &FacebookLayer::touchCloseBtn},
      {"touchKeepBtn", &FacebookLayer::touchKeepBtn},
  };
  return button(buttons, target, name);
}

void FacebookLayer::touchFacebookLoginBtn(engine::Ref*) {
  MusicDefine::playEffect("music/btn.mp3");
  callFacebook("login", "loginCallback");
}

void FacebookLayer::touchFacebookLogoutBtn(engine::Ref*) {
  MusicDefine::playEffect("music/btn.mp3");
  callFacebook("logout", "logoutCallback");
}

void FacebookLayer::touchCloseBtn(engine::Ref*) {
  MusicDefine::playEffect("music/btn.mp3");
  disappear();
}

void FacebookLayer::touchKeepBtn(engine::Ref* sender) { touchCloseBtn(sender); }
