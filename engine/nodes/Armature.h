#pragma once
// A figure made of bones: each bone is a node placed at its joint in its
// parent bone's frame, showing its picture as a Sprite child whose anchor is
// the bone's pivot. Child bones ride on their parent; a bone's z orders it
// among its siblings and its parent's picture (which sits at 0). The node's
// content size is the armature's "size", so anchoring it places the figure.
// The animation advances while the node runs.
#include <memory>
#include <string>
#include <vector>

#include "engine/nodes/ArmatureAnimation.h"
#include "engine/scene/Node.h"

namespace engine {

class Sprite;

class Armature : public Node {
 public:
  // Null, after one error line, when no registered file holds `name`.
  static RefPtr<Armature> create(const std::string& name);
  // From data in hand (a file read outside the registry).
  static RefPtr<Armature> createWithData(std::shared_ptr<const ArmatureData> data);
  bool init(const std::string& name);
  bool init(std::shared_ptr<const ArmatureData> data);

  ArmatureAnimation* getAnimation() const { return animation_.get(); }
  const ArmatureData& getArmatureData() const { return *data_; }
  // The bone node of that name, or null.
  Node* getBone(const std::string& name) const;
  // Bone nodes in the file's order; the animation poses them.
  const std::vector<Node*>& getBones() const { return bones_; }
  // The picture of a bone (always made, empty when the file is missing).
  Sprite* getBonePicture(const std::string& name) const;
  // One pose per bone, in the file's order.
  void setPose(const std::vector<BonePose>& pose);

  void onEnter() override;
  void update(float dt) override;

 private:
  std::shared_ptr<const ArmatureData> data_;
  std::unique_ptr<ArmatureAnimation> animation_;
  // Non-owning: each bone is owned by its parent in the tree below us.
  std::vector<Node*> bones_;
  std::vector<Sprite*> pictures_;
};

}  // namespace engine
