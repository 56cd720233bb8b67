/*
 * Tests the tables through which a layout finds the fields, button handlers and timeline callbacks
 * of the panel that owns it. Panel passes each lookup to a static table along with itself and the
 * target; the table matches the name and either sets a field or returns a callable bound to that
 * panel. A lookup meant for another target is refused, so every test path starts with the panel
 * and a target.
 */
#include "app/BindingTables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/ErrorLines.h"
#include "engine/nodes/Sprite.h"

namespace {

// A layout-bound panel whose hooks are its tables; it notes what its
// buttons and callbacks were called with.
class Panel : public engine::Node {
 public:
  // Counts on the mLogo entry standing exactly four lines further down. Adding or removing a line
  // in between breaks the error line test, which looks for this number.
  static constexpr int kLogoLine = __LINE__ + 4;  // the line of its entry below

  bool assignMember(engine::Ref* target, const std::string& name, engine::Node* node) {
    // The table is static and so shared by all panels. It holds pointers to members, not to fields
    // of one object, which is why this is passed with every call.
    static const MemberTable<Panel> members("Classes/test/Panel", {
                                                                      member("mLogo", &Panel::mLogo),
                                                                      numberedMembers("mStar", 3, &Panel::stars),
                                                                  });
    return members.assign(this, target, name, node);
  }
  engine::MenuCallback resolveMenuSelector(engine::Ref* target, const std::string& name) {
    static const ButtonTable<Panel> buttons = {{"touchPlay", &Panel::touchPlay}};
    return buttons.resolve(this, target, name);
  }
  engine::TimelineCallback resolveTimelineCallback(engine::Ref* target, const std::string& name) {
    // The three forms take different arguments: shown gets the node, settled gets nothing, and
    // effect gets the number that ended the name, here up to 3.
    static const CallbackTable<Panel> callbacks = {
        {"shown", &Panel::shown}, {"settled", &Panel::settled}, {"effect", 3, &Panel::effectDone}};
    return callbacks.resolve(this, target, name);
  }

  engine::RefPtr<engine::Sprite> mLogo;
  std::map<int, engine::RefPtr<engine::Sprite>> stars;
  std::vector<std::string> calls;

 private:
  // The cast is unchecked, so the sender must really be a Node.
  void touchPlay(engine::Ref* sender) { calls.push_back("touchPlay " + static_cast<Node*>(sender)->getName()); }
  void shown(engine::Node* root) { calls.push_back("shown " + root->getName()); }
  void settled() { calls.push_back("settled"); }
  void effectDone(int n) { calls.push_back("effect " + std::to_string(n)); }
};

}  // namespace

TEST(BindingTables, MembersBindByNameOrNumberAndOnlyForTheirOwner) {
  auto panel = engine::createNode<Panel>(), other = engine::createNode<Panel>();
  auto logo = engine::Sprite::create();
  auto star = engine::Sprite::create();
  EXPECT_TRUE(panel->assignMember(panel.get(), "mLogo", logo.get()));
  EXPECT_TRUE(panel->assignMember(panel.get(), "mStar2", star.get()));
  EXPECT_EQ(panel->mLogo, logo);
  EXPECT_EQ(panel->stars[2], star);
  // Each name misses for its own reason: a number above 3, a numbered member without its number, a
  // number on a plain member, and a name in no entry.
  for (const char* notOurs : {"mStar4", "mStar", "mLogo2", "mPlay"})
    EXPECT_FALSE(panel->assignMember(panel.get(), notOurs, star.get())) << notOurs;
  // The name is right but the target is another panel, so the call is refused and the logo set
  // above stays.
  EXPECT_FALSE(panel->assignMember(other.get(), "mLogo", star.get()));
  EXPECT_EQ(panel->mLogo, logo);
}

TEST(BindingTables, AMemberOfTheWrongKindIsLeftNullWithOneErrorAtItsEntry) {
  auto panel = engine::createNode<Panel>();
  // Filled beforehand so that the null below proves the field was cleared, not merely left unset.
  panel->mLogo = engine::Sprite::create();
  auto plain = engine::Node::create();
  LogCapture log;
  // True although the node is no Sprite: the name was found for this owner, and the wrong type is
  // reported through the log instead.
  EXPECT_TRUE(panel->assignMember(panel.get(), "mLogo", plain.get()));
  EXPECT_EQ(panel->mLogo, nullptr);
  EXPECT_TRUE(oneErrorLineHolds(log, {"Classes/test/Panel:" + std::to_string(Panel::kLogoLine) + ":", "assignMember",
                                      "\"mLogo\"", "engine::Sprite"}));
}

TEST(BindingTables, ButtonsAndCallbacksCallTheirOwner) {
  auto panel = engine::createNode<Panel>(), other = engine::createNode<Panel>();
  auto button = engine::Node::create();
  button->setName("play");
  auto root = engine::Node::create();
  root->setName("root");
  panel->resolveMenuSelector(panel.get(), "touchPlay")(button.get());
  panel->resolveTimelineCallback(panel.get(), "shown")(root.get());
  panel->resolveTimelineCallback(panel.get(), "settled")(root.get());
  // The name splits into "effect" and 3, and 3 is what effectDone receives. The root passed here
  // is not used.
  panel->resolveTimelineCallback(panel.get(), "effect3")(root.get());
  EXPECT_EQ(panel->calls, (std::vector<std::string>{"touchPlay play", "shown root", "settled", "effect 3"}));
  // A refused lookup gives an empty callable, which tests as false. Calling one would fail, so
  // callers must check first.
  EXPECT_FALSE(panel->resolveMenuSelector(other.get(), "touchPlay"));
  EXPECT_FALSE(panel->resolveMenuSelector(panel.get(), "touchQuit"));
  EXPECT_FALSE(panel->resolveTimelineCallback(other.get(), "shown"));
  EXPECT_FALSE(panel->resolveTimelineCallback(panel.get(), "effect4"));
}
