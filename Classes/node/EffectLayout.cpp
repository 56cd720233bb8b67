#include "node/EffectLayout.h"

#include "engine/actions/InstantActions.h"
#include "engine/io/LayoutReader.h"

engine::RefPtr<engine::Node> readEffectLayout(const std::string& file, engine::Ref* owner) {
  engine::LayoutReader reader;
  engine::RefPtr<engine::Node> root = reader.readNodeGraphFromFile(file, owner);
  engine::TimelineManager* timelines = reader.getAnimationManager();
  if (!root || !timelines || timelines->getAutoplayTimelineName().empty()) return root;
  // Both live as long as the root: it holds the manager as its user object.
  engine::Node* effect = root.get();
  timelines->setCompletedCallback([effect, timelines](const std::string&) {
    // Removing the root here would free the manager that is calling us, and
    // a timeline with a "next" goes on after this call; so decide a step later.
    effect->runAction(engine::CallFunc::create([effect, timelines] {
      if (timelines->getRunningSequenceName().empty()) effect->removeFromParent();
    }));
  });
  return root;
}

engine::Node* addEffectLayout(const std::string& file, engine::Ref* owner, engine::Node* parent,
                              const engine::Vec2& position, int zOrder, int tag) {
  if (!parent) return nullptr;
  return addEffect(readEffectLayout(file, owner), parent, position, zOrder, tag);
}

engine::Node* addEffect(engine::RefPtr<engine::Node> effect, engine::Node* parent, const engine::Vec2& position,
                        int zOrder, int tag) {
  if (!effect || !parent) return nullptr;
  effect->setPosition(position);
  parent->addChild(effect, zOrder, tag);
  return effect.get();
}
