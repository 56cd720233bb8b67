#pragma once
// The loader of a game class that a layout names as its customClass:
// nodes are made by T::create(), and the kind fields are those of the
// built-in kind T derives from (KindLoader: NodeLoader, LayerLoader,
// SpriteLoader, LayerColorLoader, ...). A game class C declares
//
//   using CLoader = engine::LayoutLoader<C, engine::LayerLoader>;
//
// and registers CLoader::loader() under its custom class name.
#include <type_traits>

#include "engine/io/LayoutFields.h"
#include "engine/io/NodeLoader.h"

namespace engine {

template <class T, class KindLoader>
class LayoutLoader : public KindLoader {
  static_assert(std::is_base_of<NodeLoader, KindLoader>::value, "KindLoader must be a node-kind loader");
  static_assert(std::is_base_of<typename KindLoader::NodeType, T>::value,
                "T must derive from the node class that KindLoader makes");

 public:
  using NodeType = T;

  static RefPtr<NodeLoader> loader() { return makeRef<LayoutLoader>(); }
  RefPtr<Node> createNode(const LayoutFields& fields) const override {
    RefPtr<Node> node = T::create();
    if (!node) fields.error("the custom class could not be created");
    return node;
  }
};

}  // namespace engine
