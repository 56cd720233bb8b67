#pragma once
// Which loader makes the nodes of a class name. A fresh registry holds the
// built-in kinds ("Node", "Layer", "Sprite", ...); a screen adds the custom
// class names of the files it reads. Copying a registry shares the loaders.
#include <map>
#include <memory>
#include <string>

#include "engine/io/NodeLoader.h"

namespace engine {

class LoaderRegistry {
 public:
  LoaderRegistry();

  // Replaces any loader of that name. A null loader (a failed loader()) is
  // refused with an error line.
  void registerLoader(const std::string& className, RefPtr<NodeLoader> loader);
  // Null when the name is not registered.
  NodeLoader* findLoader(const std::string& className) const;

 private:
  using Loaders = std::map<std::string, RefPtr<NodeLoader>>;
  struct BuiltinsTag {};
  explicit LoaderRegistry(BuiltinsTag) {}

  // The built-in kinds, made once and shared by every registry, so that a
  // reader made per candy costs nothing to set up.
  std::shared_ptr<const Loaders> builtins_;
  Loaders loaders_;  // registered here; they win over the built-in ones
};

}  // namespace engine
