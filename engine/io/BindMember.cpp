/*
 * Logs a member binding that failed, with the C++ kinds in readable form.
 */
#include "engine/io/BindMember.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/base/Log.h"

namespace engine {

namespace {

std::string kindName(const std::type_info& type) {
  int status = 0;
  char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && readable ? readable : type.name();
  // The demangled text is malloc'd and already copied into name; on failure the pointer is null,
  // which free accepts.
  std::free(readable);
  return name;
}

}  // namespace

void reportWrongMember(const Node* node, const std::string& name, const std::type_info& expected,
                       const char* sourceFile, const char* hook, int line) {
  std::string wanted = kindName(expected);
  if (!node) {
    logError("%s:%d: %s: member \"%s\" got no node (needs %s)", sourceFile, line, hook, name.c_str(), wanted.c_str());
    return;
  }
  // typeid of the dereferenced node names its runtime class, so the null case must have returned
  // before this.
  logError("%s:%d: %s: member \"%s\" needs %s, got %s", sourceFile, line, hook, name.c_str(), wanted.c_str(),
           kindName(typeid(*node)).c_str());
}

}  // namespace engine
