/*
 * Checks how menus turn touches into presses: what claims a touch, which picture shows meanwhile,
 * and when the callback fires. Tests build one-button menus, run a frame so they are drawn, and
 * send touches straight to the event dispatcher. A claimed touch belongs to that menu until
 * release, and what it does not claim passes to listeners drawn behind it.
 */
#include "engine/nodes/Menu.h"

#include <gtest/gtest.h>

#include "engine/nodes/MenuItemImage.h"
#include "engine/scene/EventDispatcher.h"
#include "support/RenderFixture.h"

using namespace engine;

namespace {

// A 16 x 16 button centred on (100, 100); its selected picture is another file.
class MenuTest : public RenderFixture {
 protected:
  // The callback keeps a reference to the caller's counter, so the counter must outlive every
  // touch sent to the button.
  RefPtr<MenuItemImage> button(int& presses, Vec2 at = Vec2(100, 100)) {
    auto item = MenuItemImage::create("render/square16.png", "render/pic8x4.png", [&presses](Ref*) { ++presses; });
    item->setPosition(at);
    return item;
  }
  RefPtr<Menu> menuWith(MenuItem* item, Node* parent = nullptr) {
    auto menu = Menu::createWithItems({item});
    (parent ? parent : scene.get())->addChild(menu);
    return menu;
  }
  // A listener on a node drawn before (so behind) everything added later.
  void listenBehind() {
    behind = Node::create();
    scene->addChild(behind, -1);
    auto listener = EventListenerTouchOneByOne::create();
    // Returning true claims the touch, but the counter goes up only if nothing in front has
    // swallowed it first.
    listener->onTouchBegan = [this](Touch*, Event*) {
      ++behindBegan;
      return true;
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(listener, behind);
  }
  static EventDispatcher* dispatcher() { return Director::getInstance()->getEventDispatcher(); }
  static void tap(Vec2 p) {
    dispatcher()->dispatchTouchBegan(p);
    dispatcher()->dispatchTouchEnded(p);
  }
  std::string shownPicture(MenuItemImage* item) {
    // Renders a frame first, because a change of state shows up only in the next draw list; each
    // call therefore moves the scene on by one frame. An empty string means that neither picture
    // was drawn.
    frames(1);
    for (Sprite* s : {item->getNormalImage(), item->getSelectedImage()})
      if (backend.isOnScreen(s)) return backend.piecesDrawnBy(s)[0].textureKey;
    return "";
  }

  RefPtr<Node> behind;
  int behindBegan = 0;
};

}  // namespace

// The button spans 92 to 108 on both axes, so (95, 105) and (101, 99) are on it and (200, 200) is
// not. Sliding off only unselects: the menu keeps the touch, so sliding back selects again and the
// release counts.
TEST_F(MenuTest, APressShowsTheSelectedPictureWhileTheFingerIsOnItAndFiresOnceOnRelease) {
  int presses = 0;
  auto item = button(presses);
  menuWith(item);
  frames(1);
  EXPECT_EQ(shownPicture(item), "render/square16.png");

  dispatcher()->dispatchTouchBegan(Vec2(95, 105));
  EXPECT_EQ(shownPicture(item), "render/pic8x4.png");
  dispatcher()->dispatchTouchMoved(Vec2(200, 200));
  EXPECT_EQ(shownPicture(item), "render/square16.png") << "moving off unselects";
  dispatcher()->dispatchTouchMoved(Vec2(101, 99));
  EXPECT_EQ(shownPicture(item), "render/pic8x4.png");
  EXPECT_EQ(presses, 0);
  dispatcher()->dispatchTouchEnded(Vec2(101, 99));
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(shownPicture(item), "render/square16.png");
  frames(2);
  EXPECT_EQ(presses, 1);
}

// The release at (130, 100) is past the right edge at 108. The cancel happens right on the button,
// which shows that it is the kind of event, not the place, that holds the callback back.
TEST_F(MenuTest, ReleaseOutsideOrACancelDoesNotFire) {
  int presses = 0;
  auto item = button(presses);
  menuWith(item);
  frames(1);
  dispatcher()->dispatchTouchBegan(Vec2(100, 100));
  dispatcher()->dispatchTouchEnded(Vec2(130, 100));
  dispatcher()->dispatchTouchBegan(Vec2(100, 100));
  dispatcher()->dispatchTouchCancelled(Vec2(100, 100));
  EXPECT_EQ(presses, 0);
  EXPECT_FALSE(item->isSelected());
}

TEST_F(MenuTest, ItemsThatCannotBePressedLeaveTheTouchToWhateverIsBehind) {
  struct Case {
    const char* what;
    std::function<void(MenuItem*, Menu*, Node*)> apply;
  } cases[] = {
      {"pressable", [](MenuItem*, Menu*, Node*) {}},
      {"item disabled", [](MenuItem* i, Menu*, Node*) { i->setEnabled(false); }},
      {"item hidden", [](MenuItem* i, Menu*, Node*) { i->setVisible(false); }},
      {"ancestor hidden", [](MenuItem*, Menu*, Node* holder) { holder->setVisible(false); }},
      {"menu disabled", [](MenuItem*, Menu* m, Node*) { m->setEnabled(false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    listenBehind();
    auto holder = Node::create();
    scene->addChild(holder);
    int presses = 0;
    auto item = button(presses);
    auto menu = menuWith(item, holder);
    frames(1);
    // The change comes after the last frame and just before the tap, so enabled and visible states
    // must be read when the touch arrives, not remembered from the last draw.
    c.apply(item, menu, holder);
    tap(Vec2(100, 100));
    // The untouched case is the control: it shows that the button does take the touch in this
    // setup, so a zero in the others comes from the change made.
    bool pressable = std::string(c.what) == "pressable";
    EXPECT_EQ(presses, pressable ? 1 : 0);
    EXPECT_EQ(behindBegan, pressable ? 0 : 1) << "a claiming menu swallows the touch";
    // Both nodes go and the counter returns to zero, as each round adds a new listener and a new
    // holder.
    holder->removeFromParent();
    behind->removeFromParent();
    behindBegan = 0;
  }
}

// Both buttons sit on the same spot, so draw order alone decides, and only the winner's callback
// runs. Raising the back menu's order swaps the roles from the next frame on.
TEST_F(MenuTest, WhereMenusOverlapTheFrontOneWins) {
  int backPresses = 0, frontPresses = 0;
  auto back = menuWith(button(backPresses));
  auto front = menuWith(button(frontPresses));
  frames(1);
  tap(Vec2(100, 100));
  EXPECT_EQ(frontPresses, 1);
  EXPECT_EQ(backPresses, 0);

  back->setLocalZOrder(5);  // now drawn last, so in front
  frames(1);
  tap(Vec2(100, 100));
  EXPECT_EQ(backPresses, 1);
  EXPECT_EQ(frontPresses, 1);
}

// The callback removes the menu and drops the test's last handle to it while the menu is still
// handling the release. The dispatch has to survive losing both the menu and the item whose
// callback is running.
TEST_F(MenuTest, ACallbackMayTearDownItsOwnMenu) {
  auto menu = Menu::create();
  auto item = MenuItemImage::create("render/square16.png", "", [&menu](Ref* sender) {
    EXPECT_NE(dynamic_cast<MenuItemImage*>(sender), nullptr);
    menu->removeFromParent();
    menu = nullptr;
  });
  item->setPosition(100, 100);
  menu->addChild(item);
  scene->addChild(menu);
  // With this handle gone the item lives only through its menu; keeping it would hide an item
  // being destroyed too early.
  item = nullptr;
  frames(1);
  tap(Vec2(100, 100));
  EXPECT_FALSE(menu);
  frames(1);
  tap(Vec2(100, 100));  // nothing is left to answer, and nothing breaks
}
