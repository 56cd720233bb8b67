/*
 * Builds a node tree from shared armature data and writes poses into it. init makes one plain node
 * and one sprite per bone in the data's order, so one index means the same bone in the data,
 * bones_, pictures_ and a pose vector. While a movement plays, update lets the animation compute a
 * pose, which comes back through setPose and overwrites transforms set on the bones by hand.
 */
#include "engine/nodes/Armature.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/nodes/ArmatureDataManager.h"
#include "engine/nodes/Sprite.h"

namespace engine {

RefPtr<Armature> Armature::create(const std::string& name) { return createNode<Armature>(name); }

RefPtr<Armature> Armature::createWithData(std::shared_ptr<const ArmatureData> data) {
  return createNode<Armature>(std::move(data));
}

bool Armature::init(const std::string& name) {
  std::shared_ptr<const ArmatureData> data = ArmatureDataManager::getInstance()->getArmatureData(name);
  if (!data) {
    logError("Armature: no armature named \"%s\" (is its file registered?)", name.c_str());
    return false;
  }
  return init(std::move(data));
}

bool Armature::init(std::shared_ptr<const ArmatureData> data) {
  if (!data) return false;
  data_ = std::move(data);
  setContentSize(data_->size);
  for (const BoneData& b : data_->bones) {
    RefPtr<Node> bone = Node::create();
    bone->setName(b.name);
    RefPtr<Sprite> picture = b.picture.empty() ? Sprite::create() : Sprite::create(b.picture);
    picture->setAnchorPoint(b.pivot);
    bone->addChild(picture, 0);
    // The data lists parents before their children, so bones_ already holds the parent here. Index
    // -1 marks a root, which hangs on the armature itself.
    Node* parent = b.parentIndex < 0 ? static_cast<Node*>(this) : bones_[size_t(b.parentIndex)];
    parent->addChild(bone, b.z);
    bones_.push_back(bone.get());
    pictures_.push_back(picture.get());
  }
  animation_ = std::make_unique<ArmatureAnimation>(this, data_);
  setPose(data_->restPose());  // until something plays
  return true;
}

Node* Armature::getBone(const std::string& name) const {
  int i = data_->boneIndex(name);
  return i < 0 ? nullptr : bones_[size_t(i)];
}

Sprite* Armature::getBonePicture(const std::string& name) const {
  int i = data_->boneIndex(name);
  return i < 0 ? nullptr : pictures_[size_t(i)];
}

void Armature::setPose(const std::vector<BonePose>& pose) {
  // A pose with fewer entries than bones leaves the remaining bones as they were.
  for (size_t i = 0; i < bones_.size() && i < pose.size(); ++i) {
    const BonePose& p = pose[i];
    bones_[i]->setPosition(p.position);
    bones_[i]->setRotation(p.rotation);
    bones_[i]->setScale(p.scaleX, p.scaleY);
    // Clamping comes before the narrowing to uint8_t: 300 becomes 255 instead of wrapping to 44.
    bones_[i]->setOpacity(uint8_t(std::lround(std::clamp(p.opacity, 0.0f, 255.0f))));
  }
}

void Armature::onEnter() {
  Node::onEnter();
  scheduleUpdate();
}

void Armature::update(float dt) {
  RefPtr<Armature> keepAlive(this);  // an event callback may remove us from the tree
  animation_->update(dt);
}

}  // namespace engine
