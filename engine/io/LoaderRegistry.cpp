#include "engine/io/LoaderRegistry.h"

#include "engine/base/Log.h"
#include "engine/io/BuiltinLoaders.h"

namespace engine {

LoaderRegistry::LoaderRegistry() { registerBuiltinLoaders(*this); }

void LoaderRegistry::registerLoader(const std::string& className, RefPtr<NodeLoader> loader) {
  if (!loader) {
    logError("layout loaders: no loader given for class \"%s\"", className.c_str());
    return;
  }
  loaders_[className] = std::move(loader);
}

NodeLoader* LoaderRegistry::findLoader(const std::string& className) const {
  auto it = loaders_.find(className);
  return it == loaders_.end() ? nullptr : it->second.get();
}

}  // namespace engine
