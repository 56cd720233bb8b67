#pragma once
// A layout-bound class answers the reader's hooks from tables of layout
// name -> member, button handler or timeline callback, so each hook is one
// lookup:
//
//   bool GameMainLayer::assignMember(Ref* target, const std::string& name, Node* node) {
//     static const MemberTable<GameMainLayer> members(kSource, {
//         member("mLogo", &GameMainLayer::mLogo),
//         numberedMembers("mStar", 3, &GameMainLayer::stars),  // "mStar1" - "mStar3"
//     });
//     return members.assign(this, target, name, node);
//   }
//
// A table answers only for a target that is its owner. A member of the
// wrong kind is left null with one error line naming the source file and
// the table line of its entry. Tables are built once, inside the hook, so
// they may name private members.
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/NumberedMember.h"
#include "engine/io/BindMember.h"
#include "engine/io/LayoutBinding.h"

// The names an entry answers: `name` itself or, with `last` > 0, the
// numbered names name1 ... name<last>.
struct LayoutName {
  const char* name;
  int last = 0;

  // True when `candidate` is one of them; `number` is its number (0 for the plain name).
  bool matches(const std::string& candidate, int& number) const {
    number = last > 0 ? numberedMember(candidate, name, last) : 0;
    return last > 0 ? number > 0 : candidate == name;
  }
};

// The first entry of `entries` that answers `name`, and the number it read; null for none.
template <class Entry>
const Entry* findLayoutName(const std::vector<Entry>& entries, const std::string& name, int& number) {
  for (const Entry& entry : entries)
    if (entry.name.matches(name, number)) return &entry;
  return nullptr;
}

// Where an error line about a member points: the owner's source file and
// the line of the member's table entry.
struct MemberSource {
  const char* file;
  int line;
};

// One entry of a MemberTable; made by member() or numberedMembers().
template <class Owner>
struct MemberEntry {
  // Binds the node under the name it came with (and its number) into the owner.
  using Bind = std::function<void(Owner&, engine::Node*, const std::string&, int, const MemberSource&)>;

  LayoutName name;
  int line;
  Bind bind;
};

// A single member.
template <class Owner, class T>
MemberEntry<Owner> member(const char* name, engine::RefPtr<T> Owner::*field, int line = __builtin_LINE()) {
  return {
      {name}, line, [field](Owner& owner, engine::Node* node, const std::string& given, int, const MemberSource& at) {
        engine::bindMember(node, given, owner.*field, at.file, "assignMember", at.line);
      }};
}

// Numbered members prefix1 ... prefix<last>, kept by number; `settle`,
// when given, then gets each one bound.
template <class Owner, class T>
MemberEntry<Owner> numberedMembers(const char* prefix, int last, std::map<int, engine::RefPtr<T>> Owner::*field,
                                   void (*settle)(T*) = nullptr, int line = __builtin_LINE()) {
  return {
      {prefix, last},
      line,
      [field, settle](Owner& owner, engine::Node* node, const std::string& given, int number, const MemberSource& at) {
        engine::RefPtr<T>& bound = (owner.*field)[number];
        engine::bindMember(node, given, bound, at.file, "assignMember", at.line);
        if (settle && bound) settle(bound.get());
      }};
}

template <class Owner>
class MemberTable {
 public:
  // `sourceFile` names the owner's source in error lines ("Classes/layer/PauseLayer").
  MemberTable(const char* sourceFile, std::initializer_list<MemberEntry<Owner>> entries)
      : file_(sourceFile), entries_(entries) {}

  // True when `name` is one of the owner's members, bound or left null.
  bool assign(Owner* owner, engine::Ref* target, const std::string& name, engine::Node* node) const {
    int number = 0;
    const MemberEntry<Owner>* entry = target == owner ? findLayoutName(entries_, name, number) : nullptr;
    if (!entry) return false;
    entry->bind(*owner, node, name, number, MemberSource{file_, entry->line});
    return true;
  }

 private:
  const char* file_;
  std::vector<MemberEntry<Owner>> entries_;
};

template <class Owner>
class ButtonTable {
 public:
  using Handler = void (Owner::*)(engine::Ref*);
  struct Entry {
    Entry(const char* button, Handler buttonHandler) : name{button}, handler(buttonHandler) {}
    LayoutName name;
    Handler handler;
  };

  ButtonTable(std::initializer_list<Entry> entries) : entries_(entries) {}

  // The handler of button `name` when `target` is the owner; null otherwise.
  Handler find(const Owner* owner, engine::Ref* target, const std::string& name) const {
    int number = 0;
    const Entry* entry = target == owner ? findLayoutName(entries_, name, number) : nullptr;
    return entry ? entry->handler : nullptr;
  }

  // The handler called on the owner, which the button belongs to and so
  // outlives; empty when `find` has none.
  engine::MenuCallback resolve(Owner* owner, engine::Ref* target, const std::string& name) const {
    Handler handler = find(owner, target, name);
    if (!handler) return {};
    return [owner, handler](engine::Ref* sender) { (owner->*handler)(sender); };
  }

 private:
  std::vector<Entry> entries_;
};

template <class Owner>
class CallbackTable {
 public:
  struct Entry {
    Entry(const char* callback, void (Owner::*handler)(engine::Node*))
        : name{callback}, call([handler](Owner& owner, engine::Node* root, int) { (owner.*handler)(root); }) {}
    Entry(const char* callback, void (Owner::*handler)())
        : name{callback}, call([handler](Owner& owner, engine::Node*, int) { (owner.*handler)(); }) {}
    // Numbered callbacks, each called with its number.
    Entry(const char* prefix, int last, void (Owner::*handler)(int))
        : name{prefix, last}, call([handler](Owner& owner, engine::Node*, int number) { (owner.*handler)(number); }) {}

    LayoutName name;
    std::function<void(Owner&, engine::Node*, int)> call;
  };

  CallbackTable(std::initializer_list<Entry> entries) : entries_(entries) {}

  // The callback `name` names, called on the owner, when `target` is the
  // owner; empty otherwise. The owner holds the timelines, so it outlives them.
  engine::TimelineCallback resolve(Owner* owner, engine::Ref* target, const std::string& name) const {
    int number = 0;
    const Entry* entry = target == owner ? findLayoutName(entries_, name, number) : nullptr;
    if (!entry) return {};
    return [owner, call = entry->call, number](engine::Node* root) { call(*owner, root, number); };
  }

 private:
  std::vector<Entry> entries_;
};
