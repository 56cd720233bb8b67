#pragma once
// The member hook's helper: bindMember(node, name, mLogo, "Classes/layer/GameMainLayer")
// stores the node when it is a T, else stores null and writes one error
// line naming the source file, the hook and the line that bound it, the
// member and the kinds. It answers true: the name was ours either way.
// The game's classes reach it through their member tables.
#include <string>
#include <typeinfo>

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

namespace engine {

void reportWrongMember(const Node* node, const std::string& name, const std::type_info& expected,
                       const char* sourceFile, const char* hook, int line);

template <class T>
bool bindMember(Node* node, const std::string& name, RefPtr<T>& member, const char* sourceFile,
                const char* hook = __builtin_FUNCTION(), int line = __builtin_LINE()) {
  T* typed = dynamic_cast<T*>(node);
  member = RefPtr<T>(typed);
  if (!typed) reportWrongMember(node, name, typeid(T), sourceFile, hook, line);
  return true;
}

}  // namespace engine
