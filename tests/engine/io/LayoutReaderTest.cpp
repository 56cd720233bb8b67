/*
 * Reads small layout documents with LayoutReader and checks the nodes and the error lines that
 * result. Valid documents show how shared fields, fields of the built-in kinds and custom classes
 * reach the nodes. Faulty ones show two outcomes: an unusable document or root gives a null root,
 * while a fault further down costs at most that node or field and the rest is still built. Error
 * counts come from a LogCapture made before the read, so it must be in place first.
 */
#include "engine/io/LayoutReader.h"

#include <gtest/gtest.h>

#include <string>

#include "ErrorLines.h"
#include "engine/io/BuiltinLoaders.h"
#include "engine/io/FileUtils.h"
#include "engine/io/LayoutLoader.h"
#include "engine/nodes/ArmatureAnimation.h"
#include "engine/nodes/ArmatureDataManager.h"
#include "engine/scene/EventDispatcher.h"  // a ScrollView subclass destroys its touch listener
#include "support/TempDir.h"
#include "support/TestDataFixture.h"

using namespace engine;

namespace {

class LayoutRead : public TestDataFixture {};

TEST_F(LayoutRead, AppliesTheFieldsEveryNodeShares) {
  LayoutReader reader;
  RefPtr<Node> root = reader.readNodeGraphFromString(R"({"root": {"class": "Layer", "size": [400, 600], "children": [
      {"class": "Node", "position": [10, 20], "anchor": [0.5, 0.5], "size": [30, 40], "scale": [2, 3],
       "rotation": 45, "visible": false, "tag": 661, "zOrder": 3, "color": [10, 20, 30], "opacity": 128},
      {"class": "Node", "positionPercent": [0.5, 0.25], "position": [5, -5], "sizePercent": [1, 0.5],
       "scale": 1.5, "color": [1, 2, 3, 64]}]}})",
                                                     "fields.json");
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->getContentSize(), Size(400, 600));
  ASSERT_EQ(root->getChildrenCount(), 2u);
  // Looked up by tag because its zOrder of 3 may change its place among the children.
  Node* a = root->getChildByTag(661);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->getPosition(), Vec2(10, 20));
  EXPECT_EQ(a->getAnchorPoint(), Vec2(0.5f, 0.5f));
  EXPECT_EQ(a->getContentSize(), Size(30, 40));
  EXPECT_FLOAT_EQ(a->getScaleX(), 2);
  EXPECT_FLOAT_EQ(a->getScaleY(), 3);
  EXPECT_FLOAT_EQ(a->getRotation(), 45);
  EXPECT_FALSE(a->isVisible());
  EXPECT_EQ(a->getLocalZOrder(), 3);
  // Three colour values leave the opacity to its own field, here 128. The other child's fourth
  // value, 64, sets the opacity instead.
  EXPECT_EQ(a->getColor(), Color3B(10, 20, 30));
  EXPECT_EQ(a->getOpacity(), 128);

  // Percentages of the parent's size, plus the absolute value as an offset.
  Node* b = root->getChildren()[0] == a ? root->getChildren()[1] : root->getChildren()[0];
  // The parent is 400 by 600, so x is 0.5 * 400 + 5 = 205 and y is 0.25 * 600 - 5 = 145. The size
  // is 1 * 400 by 0.5 * 600.
  EXPECT_EQ(b->getPosition(), Vec2(205, 145));
  EXPECT_EQ(b->getContentSize(), Size(400, 300));
  // A single number for "scale" applies to both axes.
  EXPECT_FLOAT_EQ(b->getScaleX(), 1.5f);
  EXPECT_FLOAT_EQ(b->getScaleY(), 1.5f);
  EXPECT_EQ(b->getColor(), Color3B(1, 2, 3));
  EXPECT_EQ(b->getOpacity(), 64);
}

TEST_F(LayoutRead, RootPercentagesReferToTheVisibleSizeOrTheGivenParentSize) {
  const char* text = R"({"root": {"class": "Node", "positionPercent": [0.5, 0.5]}})";
  LayoutReader reader;
  // A root has no parent node to take percentages of, so the visible size stands in unless the
  // caller passes a parent size. With 100 by 50 given, half of each is (50, 25).
  Size visible = Director::getInstance()->getVisibleSize();
  EXPECT_EQ(reader.readNodeGraphFromString(text, "centre.json")->getPosition(),
            Vec2(visible.width / 2, visible.height / 2));
  TempDir dir;
  // This directory is not added to the search paths, so the read relies on the path write()
  // returns.
  std::string file = dir.write("centre.json", text);
  EXPECT_EQ(reader.readNodeGraphFromFile(file, nullptr, Size(100, 50))->getPosition(), Vec2(50, 25));
}

// One document holds a child of each kind under its own tag, so the checks do not depend on child
// order. Each cast is asserted before use, since a node of the wrong kind gives null.
TEST_F(LayoutRead, BuiltInKindsTakeTheirOwnFields) {
  LayoutReader reader;
  RefPtr<Node> root = reader.readNodeGraphFromString(R"({"root": {"class": "Layer", "children": [
      {"class": "Sprite", "tag": 1, "file": "render/pic8x4.png", "flipX": true},
      {"class": "LayerColor", "tag": 2, "color": [10, 20, 30, 40], "size": [100, 50]},
      {"class": "Label", "tag": 3, "font": "fonts/tiny.fnt", "text": "Level 3", "alignment": "center", "width": 200},
      {"class": "Menu", "tag": 4, "enabled": false, "children": [
        {"class": "MenuItemImage", "tag": 5, "normal": "render/pic8x4.png", "selected": "render/square16.png",
         "enabled": false}]},
      {"class": "ClippingNode", "tag": 6, "inverted": true},
      {"class": "DrawNode", "tag": 7},
      {"class": "ProgressTimer", "tag": 8, "file": "render/square16.png", "percentage": 40, "reverse": true},
      {"class": "ParticleSystem", "tag": 9, "particle": "layout/spark.json", "autoRemove": true},
      {"class": "Scene", "tag": 10}]}})",
                                                     "kinds.json");
  ASSERT_NE(root, nullptr);
  auto* sprite = dynamic_cast<Sprite*>(root->getChildByTag(1));
  ASSERT_NE(sprite, nullptr);
  // No size is given in the layout; 8 by 4 comes from the picture. The ProgressTimer below takes
  // its 16 by 16 the same way.
  EXPECT_EQ(sprite->getContentSize(), Size(8, 4));
  EXPECT_TRUE(sprite->isFlippedX());
  auto* colour = dynamic_cast<LayerColor*>(root->getChildByTag(2));
  ASSERT_NE(colour, nullptr);
  EXPECT_EQ(colour->getContentSize(), Size(100, 50));
  EXPECT_EQ(colour->getColor(), Color3B(10, 20, 30));
  // The fourth colour value becomes the layer's opacity.
  EXPECT_EQ(colour->getOpacity(), 40);
  auto* label = dynamic_cast<Label*>(root->getChildByTag(3));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->getString(), "Level 3");
  EXPECT_NE(label->getFont(), nullptr);
  EXPECT_EQ(label->getAlignment(), TextHAlignment::CENTER);
  EXPECT_FLOAT_EQ(label->getWidth(), 200);
  auto* menu = dynamic_cast<Menu*>(root->getChildByTag(4));
  ASSERT_NE(menu, nullptr);
  EXPECT_FALSE(menu->isEnabled());
  // The item is searched for under the menu, which shows that children nested in a Menu become its
  // own children.
  auto* item = dynamic_cast<MenuItemImage*>(menu->getChildByTag(5));
  ASSERT_NE(item, nullptr);
  EXPECT_NE(item->getSelectedImage(), nullptr);
  EXPECT_FALSE(item->isEnabled());
  auto* clip = dynamic_cast<ClippingNode*>(root->getChildByTag(6));
  ASSERT_NE(clip, nullptr);
  EXPECT_TRUE(clip->isInverted());
  EXPECT_NE(dynamic_cast<DrawNode*>(root->getChildByTag(7)), nullptr);
  auto* progress = dynamic_cast<ProgressTimer*>(root->getChildByTag(8));
  ASSERT_NE(progress, nullptr);
  EXPECT_EQ(progress->getContentSize(), Size(16, 16));
  EXPECT_FLOAT_EQ(progress->getPercentage(), 40);
  EXPECT_TRUE(progress->isReverseDirection());
  auto* particles = dynamic_cast<ParticleSystem*>(root->getChildByTag(9));
  ASSERT_NE(particles, nullptr);
  // The layout only names the particle file, so a rate of 10 shows that the file was read and
  // applied.
  EXPECT_FLOAT_EQ(particles->getConfig().emissionRate, 10);
  EXPECT_TRUE(particles->isAutoRemoveOnFinish());
  EXPECT_NE(particles->getTexture(), nullptr);
  EXPECT_NE(dynamic_cast<Scene*>(root->getChildByTag(10)), nullptr);
}

// The node is kept even though its picture or emitter cannot be loaded, so the tree keeps its
// shape and code that looks for the child still finds one.
TEST_F(LayoutRead, MissingPicturesAndEmittersLeaveEmptyNodesAfterOneError) {
  for (const char* child : {R"({"class": "Sprite", "file": "render/none.png"})",
                            R"({"class": "ParticleSystem", "particle": "layout/none.json"})"}) {
    SCOPED_TRACE(child);
    LogCapture log;
    LayoutReader reader;
    RefPtr<Node> root = reader.readNodeGraphFromString(
        std::string(R"({"root": {"class": "Layer", "children": [)") + child + "]}}", "empty.json");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getChildrenCount(), 1u);
    EXPECT_EQ(log.errors.size(), 1u);
  }
}

TEST_F(LayoutRead, ArmaturesNeedARegisteredName) {
  // Must come before the read: the layout gives only the figure's name, which is looked up among
  // the armatures registered so far.
  ASSERT_TRUE(ArmatureDataManager::getInstance()->addArmatureFileInfo("armature/puppet/puppet.ExportJson"));
  LogCapture log;
  LayoutReader reader;
  RefPtr<Node> root = reader.readNodeGraphFromString(R"({"root": {"class": "Node", "children": [
      {"class": "Armature", "tag": 1, "armature": "puppet", "movement": "wave"},
      {"class": "Armature", "tag": 2, "armature": "ghost"},
      {"class": "Armature", "tag": 3}]}})",
                                                     "figures.json");
  // Done before the first ASSERT, because a failing ASSERT returns from the test and would leave
  // the registered data behind for later tests. The armature already built must go on working
  // without the manager.
  ArmatureDataManager::destroyInstance();
  ASSERT_NE(root, nullptr);
  auto* puppet = dynamic_cast<Armature*>(root->getChildByTag(1));
  ASSERT_NE(puppet, nullptr);
  EXPECT_EQ(puppet->getAnimation()->getCurrentMovementID(), "wave");
  // Unlike a Sprite without its picture, an Armature without a known name gives no node at all, so
  // only the puppet is left.
  EXPECT_EQ(root->getChildrenCount(), 1u);
  // The two errors come in document order, and the path counts children from zero:
  // /root/children/1 is the second child, the "ghost".
  EXPECT_TRUE(errorLineHolds(log, 2, 0, {"/root/children/1: no registered armature file holds \"ghost\""}));
  EXPECT_TRUE(errorLineHolds(log, 2, 1, {"/root/children/2: an Armature needs"}));
}

// Adds no behaviour of its own, so the values checked below come from ScrollViewLoader handling
// the layout's fields.
class MapStrip : public ScrollView {
 public:
  static RefPtr<MapStrip> create() { return createNode<MapStrip>(); }
};

TEST_F(LayoutRead, CustomClassesComeFromTheRegistryAndTakeTheirKindsFields) {
  LoaderRegistry loaders;
  // The second argument is the loader for the base kind; through it a custom class understands the
  // fields of a ScrollView.
  loaders.registerLoader("MapStrip", LayoutLoader<MapStrip, ScrollViewLoader>::loader());
  LayoutReader reader(loaders);
  RefPtr<Node> root = reader.readNodeGraphFromString(
      R"({"root": {"class": "ScrollView", "customClass": "MapStrip", "size": [800, 300],
          "direction": "vertical", "containerSize": [800, 4000],
          "children": [{"class": "Node", "tag": 1}, {"class": "Node", "tag": 2}]}})",
      "strip.json");
  auto* strip = dynamic_cast<MapStrip*>(root.get());
  ASSERT_NE(strip, nullptr);
  EXPECT_EQ(strip->getDirection(), ScrollView::Direction::Vertical);
  // For a ScrollView, "size" is the visible window and "containerSize" the area that moves behind
  // it.
  EXPECT_EQ(strip->getViewSize(), Size(800, 300));
  EXPECT_EQ(strip->getContainer()->getContentSize(), Size(800, 4000));
  // Children listed under the scroll view land in its container, so that they scroll with it.
  EXPECT_EQ(strip->getContainer()->getChildrenCount(), 2u);
  EXPECT_NE(strip->getContainer()->getChildByTag(2), nullptr);
}

// "class" acts as the fallback when the custom class has no loader. A root with only a
// "customClass" has no such fallback and gives null, as the test of unreadable documents shows.
TEST_F(LayoutRead, UnregisteredCustomClassIsMadeAsItsClassWithOneError) {
  LogCapture log;
  LayoutReader reader;
  RefPtr<Node> root =
      reader.readNodeGraphFromString(R"({"root": {"class": "Layer", "customClass": "PauseLayer"}})", "pause.json");
  ASSERT_NE(root, nullptr);
  EXPECT_NE(dynamic_cast<Layer*>(root.get()), nullptr);
  EXPECT_TRUE(oneErrorLineHolds(log, {"pause.json", "\"PauseLayer\""}));
}

TEST_F(LayoutRead, UnreadableDocumentsGiveANullRootAndOneErrorNamingTheFile) {
  struct Case {
    const char* text;  // null: read the missing file instead
    const char* fault;
  };
  // Nodes nested `levels` deep.
  auto nested = [](int levels) {
    std::string text = R"({"root": )";
    for (int i = 0; i < levels; ++i) text += R"({"class": "Node", "children": [)";
    text += R"({"class": "Node"})";
    for (int i = 0; i < levels; ++i) text += "]}";
    return text + "}";
  };
  // Deeper than our layouts but within what JSON may nest; and deep enough
  // to run every walk of the tree out of stack, if it were parsed at all.
  const std::string deep = nested(70), deeper = nested(100000);
  // Each nested node opens an object and a list, so 70 levels make 2 * 70 + 2 = 142 levels of
  // JSON. That stays under the 256 the parser accepts, yet exceeds the 64 allowed for nodes. The
  // cases point into deep and deeper, which must outlive them.
  const Case cases[] = {
      {nullptr, "cannot read the file"},
      {deep.c_str(), "nodes nest deeper than 64"},
      {deeper.c_str(), "JSON nests deeper than 256 levels"},
      {R"({"root": {"class": "Layer", "position": [1e400, 0]}})", "malformed JSON: number overflow"},
      {R"({"root": {"class": "Layer",})", "malformed JSON"},
      {R"([1, 2])", "no \"root\""},
      {R"({"timelines": []})", "no \"root\""},
      {R"({"root": {"class": "Sprocket"}})", "unknown class \"Sprocket\""},
      {R"({"root": {"tag": 3}})", "needs a \"class\""},
      {R"({"root": {"customClass": "Nobody"}})", "no loader registered for custom class \"Nobody\""},
      {R"({"root": {"class": 12}})", "\"class\" must be a string"},
  };
  for (const Case& c : cases) {
    // Traces the fault and not the text, which runs to over three megabytes for the deepest case.
    SCOPED_TRACE(c.fault);
    LogCapture log;
    LayoutReader reader;
    // Both ways of reading are given the same name, so one check on the error line serves them
    // all.
    RefPtr<Node> root = c.text ? reader.readNodeGraphFromString(c.text, "ui/Broken.ccbi")
                               : reader.readNodeGraphFromFile("ui/Broken.ccbi");
    EXPECT_EQ(root, nullptr);
    EXPECT_EQ(reader.getAnimationManager(), nullptr);
    EXPECT_TRUE(oneErrorLineHolds(log, {"ui/Broken.ccbi", c.fault}));
  }
}

TEST_F(LayoutRead, ABadNodeOrFieldIsSkippedWithOneErrorAtItsPlace) {
  struct Case {
    const char* child;
    const char* fault;
    // True if the child still becomes a node with only the bad field passed over, false if nothing
    // could be built for it.
    bool made;
  };
  // The last case has two unknown fields. They share one error line, with "file" first although
  // the text has "positon" first.
  const Case cases[] = {
      {R"({"class": "Sprocket"})", "unknown class", false},
      {R"(5)", "must be an object", false},
      {R"({"include": "layout/none.json"})", "cannot read the included layout", false},
      {R"({"include": "layout/include_self.json"})", "within itself", true},
      {R"({"class": "Node", "position": "left"})", "\"position\" must be [x, y]", true},
      {R"({"class": "Node", "scale": [1, 2, 3]})", "\"scale\" must be a number or [sx, sy]", true},
      {R"({"class": "Node", "tag": 1.5})", "\"tag\" must be an integer", true},
      {R"({"class": "Node", "color": [1, 2]})", "\"color\" must be [r, g, b]", true},
      {R"({"class": "Node", "memberName": "m", "memberTarget": "parent"})", "\"memberTarget\" must be", true},
      {R"({"class": "Node", "children": {}})", "\"children\" must be a list", true},
      {R"({"class": "Node", "positon": [1, 2], "file": "a.png"})", "unknown field \"file\", \"positon\"", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.child);
    LogCapture log;
    LayoutReader reader;
    // A sound sibling with tag 7 follows the faulty child, to show that reading goes on after the
    // fault.
    std::string text =
        std::string(R"({"root": {"class": "Layer", "children": [)") + c.child + R"(, {"class": "Node", "tag": 7}]}})";
    RefPtr<Node> root = reader.readNodeGraphFromString(text, "odd.json");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getChildrenCount(), c.made ? 2u : 1u);
    EXPECT_NE(root->getChildByTag(7), nullptr);
    // The path names the faulty child itself, even where the child was built and only one of its
    // fields was refused.
    EXPECT_TRUE(oneErrorLineHolds(log, {"/root/children/0", c.fault}));
  }
}

}  // namespace
