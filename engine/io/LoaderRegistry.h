#pragma once
// Which loader makes the nodes of a class name. A fresh registry holds the
// built-in kinds ("Node", "Layer", "Sprite", ...); a screen adds the custom
// class names of the files it reads. Copying a registry shares the loaders.
#include <map>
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
  std::map<std::string, RefPtr<NodeLoader>> loaders_;
};

}  // namespace engine
