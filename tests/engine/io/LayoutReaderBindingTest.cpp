/*
 * Checks how LayoutReader ties the nodes it builds to program objects: buttons, timeline
 * callbacks, members, custom properties and the loaded notice. Recorder plays both sides, as the
 * owner handed to the reader and as a custom class inside the documents, and its hooks append to
 * one shared journal. That single list keeps the order of calls across different objects, which
 * separate lists would lose. The fixture empties it before each test, and tests empty it again
 * after reading when only later events matter.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ErrorLines.h"
#include "engine/io/BindMember.h"
#include "engine/io/BuiltinLoaders.h"
#include "engine/io/FileUtils.h"
#include "engine/io/LayoutBinding.h"
#include "engine/io/LayoutLoader.h"
#include "engine/io/LayoutReader.h"
#include "engine/nodes/MenuItem.h"
#include "support/TestDataFixture.h"

using namespace engine;

namespace {

std::vector<std::string> journal;

// A layout-bound layer that writes every hook it gets into the journal as
// "<who>:<hook> <name>"; who is its label, else its node name.
class Recorder : public Layer, public SelectorResolver, public MemberAssigner, public LoadedListener {
 public:
  static RefPtr<Recorder> create() { return createNode<Recorder>(); }

  // who() is asked when the button is pressed, not when the selector is resolved, so the entry
  // carries the name the Recorder has by then.
  MenuCallback resolveMenuSelector(Ref* target, const std::string& name) override {
    note(target, "button", name);
    return [this, name](Ref* sender) {
      EXPECT_EQ(static_cast<Node*>(sender)->getName(), name);
      journal.push_back(who() + ":pressed " + name);
    };
  }
  // Records the request and hands back an empty callback, so nothing is called when such a control
  // is used.
  MenuCallback resolveControlSelector(Ref* target, const std::string& name) override {
    note(target, "control", name);
    return {};
  }
  TimelineCallback resolveTimelineCallback(Ref* target, const std::string& name) override {
    note(target, "callback", name);
    // Holds a bare pointer to this Recorder, which must therefore outlive the timeline that fires
    // it.
    return [this, name](Node*) { journal.push_back(who() + ":fired " + name); };
  }
  bool assignMember(Ref* target, const std::string& name, Node* node) override {
    // Only "mPanel" is really bound, with bindMember checking the kind of node, and it leaves no
    // journal entry. Other names are noted and reported as taken without storing the node.
    if (name == "mPanel") return bindMember(node, name, panel, "Classes/test/Recorder");
    note(target, "member", name);
    return true;
  }
  bool assignCustomProperty(Ref* target, const std::string& name, const Value& value) override {
    // The value goes in as JSON text, so a number 2 for "speed" reads "speed=2".
    note(target, "property", name + "=" + value.toJson());
    return true;
  }
  void onNodeLoaded(Node* node, LayoutReader* reader) override {
    EXPECT_EQ(node, this);
    // The manager must already be available from the reader when this hook runs.
    EXPECT_NE(reader->getAnimationManager(), nullptr);
    journal.push_back(who() + ":loaded");
  }

  std::string label;
  RefPtr<Layer> panel;

 private:
  // The label wins so that the owner, which is not part of the layout, can be told apart.
  // "unnamed" marks a hook that ran before the node got a name.
  std::string who() const { return !label.empty() ? label : !getName().empty() ? getName() : "unnamed"; }
  void note(Ref* target, const char* hook, const std::string& name) {
    // The target has to be the very object whose hook is called. Recorder has several bases, so
    // the comparison is made on its Ref part.
    EXPECT_EQ(target, static_cast<Ref*>(this)) << hook << " " << name;
    journal.push_back(who() + ":" + hook + " " + name);
  }
};

using RecorderLoader = LayoutLoader<Recorder, LayerLoader>;

class LayoutBinding : public TestDataFixture {
 protected:
  void SetUp() override {
    TestDataFixture::SetUp();
    journal.clear();
    // Registered before a test makes its reader, so that "customClass": "Recorder" can be found.
    loaders.registerLoader("Recorder", RecorderLoader::loader());
    owner = Recorder::create();
    owner->label = "owner";
  }
  LoaderRegistry loaders;
  RefPtr<Recorder> owner;
};

// Compares the whole journal instead of searching it, so an extra, absent or misplaced call fails
// the test.
TEST_F(LayoutBinding, HooksRunPerNodeTopDownButtonsAndCallbacksBeforeMembersLoadedLast) {
  LayoutReader reader(loaders);
  RefPtr<Node> root = reader.readNodeGraphFromFile("layout/binding.json", owner);
  ASSERT_NE(root, nullptr);
  std::vector<std::string> expected = {// root: its timeline callbacks (by time), then its own member
                                       "mRoot:callback onShown", "owner:callback onOwnerCallback", "owner:member mRoot",
                                       // first child: button, then member
                                       "owner:button touchA", "mRoot:member mA",
                                       // grandchild (a custom class): member, then its own custom properties
                                       "mRoot:member mB", "mB:property speed=2", "owner:control touchC",
                                       "owner:member mC",
                                       // after the whole document, children before parents; the owner gets none
                                       "mB:loaded", "mRoot:loaded"};
  EXPECT_EQ(journal, expected);
}

TEST_F(LayoutBinding, ResolvedTimelineCallbacksFireOnTheirTarget) {
  LayoutReader reader(loaders);
  RefPtr<Node> root = reader.readNodeGraphFromFile("layout/binding.json", owner);
  ASSERT_NE(root, nullptr);
  scene->addChild(root);
  // Drops the entries made while reading; what remains is only what the timeline fires.
  journal.clear();
  reader.getAnimationManager()->runTimeline("appear");
  // 30 frames are 0.5 s, which must reach both callbacks of "appear". Their order in the journal
  // is the order of firing.
  frames(30);
  EXPECT_EQ(journal, (std::vector<std::string>{"mRoot:fired onShown", "owner:fired onOwnerCallback"}));
}

TEST_F(LayoutBinding, ButtonsAreNamedByTheirSelectorAndCallWhatTheTargetResolved) {
  LayoutReader reader(loaders);
  RefPtr<Node> root = reader.readNodeGraphFromFile("layout/binding.json", owner);
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->getName(), "mRoot");
  // "mA" is the button's member name and is not used as its node name, since the selector "touchA"
  // takes that place. The root has no selector here and is named after its member.
  EXPECT_EQ(root->getChildByName("mA"), nullptr);
  auto* button = dynamic_cast<MenuItem*>(root->getChildByName("touchA"));
  ASSERT_NE(button, nullptr);
  journal.clear();
  // Runs the resolved callback with the button as sender. The Recorder's callback checks in turn
  // that the sender bears the selector's name.
  button->activate();
  EXPECT_EQ(journal, std::vector<std::string>{"owner:pressed touchA"});
}

// panel is a RefPtr to Layer. A Layer node binds without any error, while a plain Node is no
// Layer, so panel stays null and one error is logged.
TEST_F(LayoutBinding, MemberOfTheWrongKindIsLeftNullWithOneErrorNamingTheSource) {
  struct Case {
    const char* memberClass;
    bool bound;
  };
  for (Case c : {Case{"Layer", true}, Case{"Node", false}}) {
    SCOPED_TRACE(c.memberClass);
    std::string text = std::string(R"({"root": {"class": "Layer", "customClass": "Recorder", "children": [
        {"class": ")") +
                       c.memberClass + R"(", "memberName": "mPanel"}]}})";
    LogCapture log;
    LayoutReader reader(loaders);
    RefPtr<Node> root = reader.readNodeGraphFromString(text, "panel.json", owner);
    // The child names no memberTarget, so its member goes to the document root and not to the
    // owner passed in. That is why panel is looked up on the root.
    auto* recorder = dynamic_cast<Recorder*>(root.get());
    ASSERT_NE(recorder, nullptr);
    EXPECT_EQ(recorder->panel != nullptr, c.bound);
    if (c.bound) {
      EXPECT_TRUE(log.errors.empty());
      continue;
    }
    EXPECT_TRUE(oneErrorLineHolds(log, {"Classes/test/Recorder:", "assignMember", "\"mPanel\""}));
  }
}

TEST_F(LayoutBinding, MissingMemberNodeStoresNullAndLogsOnce) {
  // Starts out filled, so the null afterwards shows that bindMember overwrote the member and did
  // not just leave it. The true result says the name was dealt with, even though there was no
  // node.
  RefPtr<Layer> member = Layer::create();
  LogCapture log;
  EXPECT_TRUE(bindMember(nullptr, "mGone", member, "Classes/test/Direct"));
  EXPECT_EQ(member, nullptr);
  EXPECT_TRUE(oneErrorLineHolds(log, {"Classes/test/Direct:", "\"mGone\""}));
}

TEST_F(LayoutBinding, ManagerBecomesTheRootsUserObjectUnlessTheRootHasOne) {
  struct KeepsOwnUserObject : Layer {
    static RefPtr<KeepsOwnUserObject> create() { return createNode<KeepsOwnUserObject>(); }
    bool init() override {
      // Set during init(), so the layer already has a user object when the reader comes to attach
      // its manager.
      setUserObject(Node::create());
      return Layer::init();
    }
  };
  loaders.registerLoader("Keeper", LayoutLoader<KeepsOwnUserObject, LayerLoader>::loader());
  LayoutReader reader(loaders);
  RefPtr<Node> plain = reader.readNodeGraphFromString(R"({"root": {"class": "Layer"}})", "plain.json");
  ASSERT_NE(plain, nullptr);
  // Compared before the next read, because the reader then hands out the manager of the newer
  // document.
  EXPECT_EQ(plain->getUserObject(), reader.getAnimationManager());
  RefPtr<Node> keeper =
      reader.readNodeGraphFromString(R"({"root": {"class": "Layer", "customClass": "Keeper"}})", "keeper.json");
  ASSERT_NE(keeper, nullptr);
  // Needed beside the next check: a null user object would also differ from the manager.
  EXPECT_NE(keeper->getUserObject(), nullptr);
  EXPECT_NE(keeper->getUserObject(), reader.getAnimationManager());
}

TEST_F(LayoutBinding, IncludedDocumentsBindToTheirOwnRootAndKeepTheirOwnTimelines) {
  LayoutReader reader(loaders);
  RefPtr<Node> root = reader.readNodeGraphFromFile("layout/include_outer.json", owner);
  ASSERT_NE(root, nullptr);
  ASSERT_EQ(root->getChildrenCount(), 2u);
  Node* second = root->getChildren()[1];
  EXPECT_EQ(second->getName(), "level2");
  EXPECT_EQ(second->getPosition(), Vec2(30, 40));  // the including node's fields win
  EXPECT_EQ(second->getContentSize(), Size(84, 84));
  // An included root carries its own manager as user object. The reader itself returns the outer
  // document's manager, which is the one that knows "slide".
  auto* inner = dynamic_cast<TimelineManager*>(second->getUserObject());
  ASSERT_NE(inner, nullptr);
  EXPECT_EQ(inner->getRunningSequenceName(), "glow");
  EXPECT_NE(inner, reader.getAnimationManager());
  EXPECT_TRUE(reader.getAnimationManager()->hasTimeline("slide"));
  // Each copy is read whole (and named by the including node) afterwards.
  std::vector<std::string> expected = {"unnamed:member mLabel", "unnamed:loaded", "unnamed:member mLabel",
                                       "unnamed:loaded"};
  // An owner was given, yet no entry begins with "owner": the members of an included document go
  // to that document's root.
  EXPECT_EQ(journal, expected);

  // The including document animates an included root by the including node's id.
  scene->addChild(root);
  reader.getAnimationManager()->runTimeline("slide");
  // 60 frames are one second, by which "slide" has taken x from 30 to 50 and left y at 40.
  frames(60);
  EXPECT_EQ(second->getPosition(), Vec2(50, 40));
}

}  // namespace
