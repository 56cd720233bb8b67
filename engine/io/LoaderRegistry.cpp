/*
 * Looks a class name up first in the registry's own loaders and then in one built-in table shared
 * by all registries, so a registration can shadow a built-in kind without changing it for others.
 */
#include "engine/io/LoaderRegistry.h"

#include "engine/base/Log.h"
#include "engine/io/BuiltinLoaders.h"

namespace engine {

LoaderRegistry::LoaderRegistry() {
  // The tag constructor leaves builtins_ null and so does not come back here; the public one would
  // re-enter this initializer while it is still running.
  static const std::shared_ptr<const Loaders> builtins = [] {
    LoaderRegistry table{BuiltinsTag{}};
    registerBuiltinLoaders(table);
    return std::make_shared<const Loaders>(std::move(table.loaders_));
  }();
  builtins_ = builtins;
}

void LoaderRegistry::registerLoader(const std::string& className, RefPtr<NodeLoader> loader) {
  if (!loader) {
    logError("layout loaders: no loader given for class \"%s\"", className.c_str());
    return;
  }
  loaders_[className] = std::move(loader);
}

NodeLoader* LoaderRegistry::findLoader(const std::string& className) const {
  auto it = loaders_.find(className);
  if (it != loaders_.end()) return it->second.get();
  if (!builtins_) return nullptr;
  auto builtin = builtins_->find(className);
  return builtin == builtins_->end() ? nullptr : builtin->second.get();
}

}  // namespace engine
