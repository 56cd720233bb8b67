#pragma once
// The root of what the director shows: a node sized to the design area.
#include "engine/scene/Node.h"

namespace engine {

class Scene : public Node {
 public:
  static RefPtr<Scene> create();
  bool init() override;
};

// A full-screen container; layouts use it as the root of screens and popups.
class Layer : public Node {
 public:
  static RefPtr<Layer> create();
  bool init() override;
};

}  // namespace engine
