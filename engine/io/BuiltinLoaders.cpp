/*
 * Turns the kind-specific fields of a layout into setter calls on nodes, and registers a loader
 * for each class name. createNode makes the node, and applyKindFields later casts it back to its
 * kind and calls a setter only for a field that could be read, so an absent field leaves the
 * node's own default. Two kinds need more than a plain create: a particle system starts idle until
 * its file is loaded, and an armature is refused when its name cannot be resolved.
 */
#include "engine/io/BuiltinLoaders.h"

#include "engine/io/LayoutFields.h"
#include "engine/io/LoaderRegistry.h"
#include "engine/nodes/ArmatureAnimation.h"
#include "engine/nodes/ArmatureDataManager.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/EventDispatcher.h"

namespace engine {

namespace {

// A string field that must be one of `names`; false (after one error line
// when present) otherwise. `names` ends with a null entry.
bool getChoice(const LayoutFields& fields, const char* key, const char* const* names, const char* expected,
               int& index) {
  // The match is exact, case included: against the alignment names "right" gives index 2, while
  // "Right" ends in the error. `index` is written only on a match.
  std::string value;
  if (!fields.getString(key, value)) return false;
  for (int i = 0; names[i]; ++i)
    if (value == names[i]) {
      index = i;
      return true;
    }
  fields.wrongType(key, expected);
  return false;
}

}  // namespace

void SpriteLoader::applyKindFields(Node* node, const LayoutFields& fields) const {
  auto* sprite = static_cast<Sprite*>(node);
  std::string file;
  if (fields.getString("file", file)) sprite->setTexture(file);
  // Serves both flips, since each value is used only right after its own successful read.
  bool flag = false;
  if (fields.getBool("flipX", flag)) sprite->setFlippedX(flag);
  if (fields.getBool("flipY", flag)) sprite->setFlippedY(flag);
}

void LabelLoader::applyKindFields(Node* node, const LayoutFields& fields) const {
  auto* label = static_cast<Label*>(node);
  std::string text;
  if (fields.getString("font", text)) label->setBMFontFilePath(text);
  if (fields.getString("text", text)) label->setString(text);
  // The order must follow the values of TextHAlignment, because the index is cast straight to it:
  // "center" becomes value 1.
  static const char* const kAlignments[] = {"left", "center", "right", nullptr};
  int alignment = 0;
  if (getChoice(fields, "alignment", kAlignments, "\"left\", \"center\" or \"right\"", alignment))
    label->setAlignment(TextHAlignment(alignment));
  float width = 0;
  if (fields.getFloat("width", width)) label->setWidth(width);
}

void MenuLoader::applyKindFields(Node* node, const LayoutFields& fields) const {
  bool enabled = true;
  if (fields.getBool("enabled", enabled)) static_cast<Menu*>(node)->setEnabled(enabled);
}

void MenuItemImageLoader::applyKindFields(Node* node, const LayoutFields& fields) const {
  auto* item = static_cast<MenuItemImage*>(node);
  // Reused for the three pictures; a failed read skips its setter, so one picture's path is not
  // passed on for another.
  std::string path;
  if (fields.getString("normal", path)) item->setNormalImage(path);
  if (fields.getString("selected", path)) item->setSelectedImage(path);
  if (fields.getString("disabled", path)) item->setDisabledImage(path);
  bool enabled = true;
  if (fields.getBool("enabled", enabled)) item->setEnabled(enabled);
}

void ClippingNodeLoader::applyKindFields(Node* node, const LayoutFields& fields) const {
  bool inverted = false;
  if (fields.getBool("inverted", inverted)) static_cast<ClippingNode*>(node)->setInverted(inverted);
}

void ProgressTimerLoader::applyKindFields(Node* node, const LayoutFields& fields) const {
  auto* timer = static_cast<ProgressTimer*>(node);
  std::string file;
  // createNode made the timer without a sprite, so this is where it gets its picture.
  if (fields.getString("file", file)) timer->setSprite(Sprite::create(file));
  // Passed on as read; no range is checked here.
  float percentage = 0;
  if (fields.getFloat("percentage", percentage)) timer->setPercentage(percentage);
  bool reverse = false;
  if (fields.getBool("reverse", reverse)) timer->setReverseDirection(reverse);
  Vec2 midpoint;
  if (fields.getVec2("midpoint", midpoint)) timer->setMidpoint(midpoint);
}

// No emission and no duration, so a node whose file is absent or refused still takes its place in
// the layout without emitting.
RefPtr<Node> ParticleSystemLoader::createNode(const LayoutFields&) const {
  ParticleConfig idle;
  idle.emissionRate = 0;
  idle.duration = 0;
  return ParticleSystem::createWithConfig(idle);
}

void ParticleSystemLoader::applyKindFields(Node* node, const LayoutFields& fields) const {
  auto* system = static_cast<ParticleSystem*>(node);
  std::string file;
  if (fields.getString("particle", file)) {
    // An empty result skips the whole block and keeps the idle setup from createNode; "autoRemove"
    // is still applied below.
    if (std::optional<ParticleConfig> config = loadParticleConfig(file)) {
      system->init(*config);
      system->setTexture(TextureCache::getInstance()->addImage(config->texture));
      // Comes after the settings and the texture, so the reset acts on the loaded effect and not
      // on the idle one.
      system->resetSystem();
    }
  }
  bool autoRemove = false;
  if (fields.getBool("autoRemove", autoRemove)) system->setAutoRemoveOnFinish(autoRemove);
}

RefPtr<Node> ArmatureLoader::createNode(const LayoutFields& fields) const {
  std::string name;
  // Presence is tested apart from the value so that an absent field gets a message of its own. A
  // field that is present but cannot be read as a string returns null below with no further
  // message from here.
  if (!fields.has("armature")) {
    fields.error("an Armature needs the \"armature\" it shows");
    return nullptr;
  }
  if (!fields.getString("armature", name)) return nullptr;
  // Looked up before create, so an unknown name is reported with the name in it and no Armature is
  // made.
  if (!ArmatureDataManager::getInstance()->getArmatureData(name)) {
    fields.error("no registered armature file holds \"%s\"", name.c_str());
    return nullptr;
  }
  return Armature::create(name);
}

void ArmatureLoader::applyKindFields(Node* node, const LayoutFields& fields) const {
  std::string movement;
  // The movement name is not checked here; it goes to the animation as read.
  if (fields.getString("movement", movement)) static_cast<Armature*>(node)->getAnimation()->play(movement);
}

void ScrollViewLoader::applyKindFields(Node* node, const LayoutFields& fields) const {
  auto* view = static_cast<ScrollView*>(node);
  // As with the label's alignments, the order must follow the enum: "both" is cast from index 2 to
  // ScrollView::Direction.
  static const char* const kDirections[] = {"horizontal", "vertical", "both", nullptr};
  int direction = 0;
  if (getChoice(fields, "direction", kDirections, "\"horizontal\", \"vertical\" or \"both\"", direction))
    view->setDirection(ScrollView::Direction(direction));
  bool bounceable = true;
  if (fields.getBool("bounceable", bounceable)) view->setBounceable(bounceable);
  Size extent;
  // Sizes the container, not the view: the visible area comes from the common "size" field, the
  // scrollable one from here.
  if (fields.getSize("containerSize", extent)) view->getContainer()->setContentSize(extent);
}

// Sends children to the same container that "containerSize" resizes, so they lie inside the
// scrollable area instead of directly under the view.
Node* ScrollViewLoader::childParent(Node* node) const { return static_cast<ScrollView*>(node)->getContainer(); }

// The strings are what layouts write in "class", so changing one breaks the layouts that use it. A
// new kind needs a line here before a layout can name it.
void registerBuiltinLoaders(LoaderRegistry& registry) {
  registry.registerLoader("Node", makeRef<NodeLoader>());
  registry.registerLoader("Layer", makeRef<LayerLoader>());
  registry.registerLoader("Scene", makeRef<SceneLoader>());
  registry.registerLoader("Sprite", makeRef<SpriteLoader>());
  registry.registerLoader("LayerColor", makeRef<LayerColorLoader>());
  registry.registerLoader("Label", makeRef<LabelLoader>());
  registry.registerLoader("Menu", makeRef<MenuLoader>());
  registry.registerLoader("MenuItemImage", makeRef<MenuItemImageLoader>());
  registry.registerLoader("ClippingNode", makeRef<ClippingNodeLoader>());
  registry.registerLoader("DrawNode", makeRef<DrawNodeLoader>());
  registry.registerLoader("ProgressTimer", makeRef<ProgressTimerLoader>());
  registry.registerLoader("ParticleSystem", makeRef<ParticleSystemLoader>());
  registry.registerLoader("Armature", makeRef<ArmatureLoader>());
  registry.registerLoader("ScrollView", makeRef<ScrollViewLoader>());
}

}  // namespace engine
